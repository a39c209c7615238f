// The phone build's figures, measured in Chromium as an emulated phone: what it downloads, the WebAssembly
// memory once every scene has been visited, and a frame's own work with the processor slowed four times.
// Writes them in the form of Google Benchmark's results, for tools/bench_report.py.
//
//   node benchmarks/phone_benchmark.mjs RESULTS.json
//
// The battles are reached from a save made by the headless game, which the page is given before it starts.

import { execFileSync } from "node:child_process";
import { mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { Phone } from "../tests/browser/phone.mjs";

const ROOT = fileURLToPath(new URL("..", import.meta.url));
const SITE = path.join(ROOT, "build/web/site");
const DRIVE = process.env.BRINEHOLD_DRIVE ?? path.join(ROOT, "build/brinehold-drive");
const SLOWDOWN = 4;
const MEASURED_FRAMES = 240;

// A player who has won the saga's first level, with the crew for the second, which is a land battle.
const SEED_SCRIPT = `
tap @PlayButton
expect-scene 1
grant crew baron_breakwater
grant crew imara_skypiercer
grant crew silent_sable
grant levels 1
wait 4
`;

async function filesUnder(folder) {
  const found = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...(await filesUnder(full)));
    else found.push(full);
  }
  return found;
}

// What a static host sends: the packs as they are, which are gzipped already, and the rest gzipped.
async function downloadBytes() {
  let bytes = 0;
  for (const file of await filesUnder(SITE)) {
    const content = await readFile(file);
    bytes += file.endsWith(".pack") || file.endsWith(".png") ? content.length : gzipSync(content).length;
  }
  return bytes;
}

async function makeSave() {
  const folder = await mkdtemp(path.join(tmpdir(), "brinehold-phone-"));
  execFileSync(DRIVE, ["--data-dir", folder, "-"], { input: SEED_SCRIPT, stdio: ["pipe", "ignore", "inherit"] });
  const files = {};
  for (const file of await filesUnder(folder)) files[path.relative(folder, file)] = [...(await readFile(file))];
  await rm(folder, { recursive: true });
  return files;
}

// Lays the save into the page's storage while the game stands still, and leaves it for the next page.
async function giveSave(phone, files) {
  const page = await phone.context.newPage();
  await page.addInitScript(() => (window.requestAnimationFrame = () => 0));
  await page.goto(`${phone.address}?inspect`);
  await page.waitForFunction(() => window.brinehold, null, { polling: 100 });
  await page.evaluate(async (save) => {
    for (const [name, bytes] of Object.entries(save)) {
      const file = `/data/${name}`;
      brinehold.FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
      brinehold.FS.writeFile(file, new Uint8Array(bytes));
    }
    await brinehold.page.storage.changed();
  }, files);
  await page.close();
}

// Times each call of the page's frame callback, which is all of the game's work in a frame.
function timeFrames() {
  const own = window.requestAnimationFrame.bind(window);
  window.frameMilliseconds = [];
  window.requestAnimationFrame = (callback) =>
    own((time) => {
      const start = performance.now();
      callback(time);
      window.frameMilliseconds.push(performance.now() - start);
    });
}

async function measureFrames(phone, cdp, scene) {
  console.log(`  frames of the ${scene.replace("_", " ")}`);
  await phone.page.evaluate(() => (window.frameMilliseconds = []));
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
  await phone.frames(MEASURED_FRAMES);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  const times = (await phone.page.evaluate(() => window.frameMilliseconds)).sort((a, b) => a - b);
  return times[Math.min(times.length - 1, Math.floor(times.length * 0.99))];
}

async function visitEveryScene(phone) {
  const cdp = await phone.context.newCDPSession(phone.page);
  const frames = {};
  await phone.launch("demo");
  await phone.frames(10);
  if (await phone.page.evaluate(() => brinehold.isThere("@AllowButton"))) await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expectScene(1);
  await phone.frames(60);
  frames.hub = await measureFrames(phone, cdp, "hub");

  await phone.setSailOnFoot();
  await phone.tap('"Got it!"');
  await phone.expectScene(6);
  await phone.frames(30);
  frames.tutorial = await measureFrames(phone, cdp, "tutorial");
  await phone.sailTheTutorial();

  await phone.setSailOnFoot();
  await phone.tap('"Got it!"');
  await phone.expectScene(2);
  await phone.frames(60);
  frames.map = await measureFrames(phone, cdp, "map");
  await phone.tap("@BottomBar/ArchipelagoButton");
  await phone.expectScene(1);

  await phone.tap("@SagaIsland1");
  await phone.expectScene(3);
  await phone.frames(30);
  frames.saga = await measureFrames(phone, cdp, "saga");
  await phone.tap("@Level2/LevelButton");
  await phone.tap('"Launch"');
  await phone.expectScene(5);
  await phone.frames(30);
  frames.land_battle = await measureFrames(phone, cdp, "land_battle");
  await phone.tap("@CompleteMissionButton");
  await phone.tap("@ReturnButton");
  await phone.expectScene(3);

  await phone.launchFirstSeaBattle();
  frames.sea_battle = await measureFrames(phone, cdp, "sea_battle");
  return frames;
}

async function main() {
  const results = process.argv[2];
  const save = await makeSave();
  const cleanups = [];
  const phone = await Phone.open({ after: (work) => cleanups.push(work) });
  await phone.page.close();
  await giveSave(phone, save);
  phone.page = await phone.context.newPage();
  await phone.page.addInitScript(timeFrames);

  const frames = await visitEveryScene(phone);
  const memory = await phone.page.evaluate(() => brinehold.HEAP8.buffer.byteLength);
  for (const cleanup of cleanups) await cleanup();

  const figure = (name, counters) => ({ name, real_time: 0, time_unit: "ms", ...counters });
  const benchmarks = [
    figure("PhoneDownload", { megabytes: (await downloadBytes()) / 1e6 }),
    figure("PhoneMemory", { megabytes: memory / 2 ** 20 }),
    ...Object.entries(frames).map(([scene, p99]) => figure(`PhoneFrame/${scene}`, { p99_ms: p99 })),
  ];
  await writeFile(results, JSON.stringify({ benchmarks }, null, 2));
}

await main();
