// The phone build's figures, measured in Chromium as an emulated phone: what it downloads, the WebAssembly
// memory once every scene has been visited, and a frame's own work with the processor slowed four times.
// Writes them in the form of Google Benchmark's results, for tools/bench_report.py.
//
//   node benchmarks/phone_benchmark.mjs RESULTS.json [--scene SCENE] [--profile FOLDER]
//
// With --scene (hub, tutorial, map, saga, land_battle or sea_battle), the game goes the shortest way to
// that scene, measures its frames and the download, and stops: the memory is measured only by a full run.
// Every run has the same seed for all chance, so that the battles' islands and pirates stand where they stood
// in the run before.
// With --profile, Chromium's own profile of each scene's measured frames is written to FOLDER/SCENE.cpuprofile,
// which its developer tools open and benchmarks/profile_top.mjs sums up. A site linked with --profiling-funcs
// keeps the program's names in it. BRINEHOLD_SITE serves another built site than build/web/site.
// The battles are reached from a save made by the headless game, which the page is given before it starts.

import { execFileSync } from "node:child_process";
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { loadavg, tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { Phone } from "../tests/browser/phone.mjs";

const ROOT = fileURLToPath(new URL("..", import.meta.url));
const SITE = process.env.BRINEHOLD_SITE ? path.resolve(process.env.BRINEHOLD_SITE) : path.join(ROOT, "build/web/site");
const DRIVE = process.env.BRINEHOLD_DRIVE ?? path.join(ROOT, "build/brinehold-drive");
const SLOWDOWN = 4;
// At 60 a second, twenty seconds of each scene: the 99th percentile is then the twelfth-worst frame and not
// the third, which one stray pause of the browser's no longer moves.
const MEASURED_FRAMES = 1200;
// A battle's slowest frames are those in which something happens: in a sea battle a volley, a ball that
// lands, a hit. They are few, and which of them the twelfth-worst frame falls on moves the 99th percentile.
// Drawn again and again from the frames of one idle run of the sea battle, the 99th percentile of 1200 of
// them spread over 15 to 17% (5th to 95th), and of 2400 over 11%. Here it is the 24th-worst.
const BATTLE_FRAMES = 2 * MEASURED_FRAMES;
// Drawing is done in software here, which on a busy machine gives only a few frames a second.
const MEASURING_MILLISECONDS_A_FRAME = 1000;
const PROFILE_SAMPLE_MICROSECONDS = 100;
const SCENES = ["hub", "tutorial", "map", "saga", "land_battle", "sea_battle"];
const SEED = 1;
const SAGA_SCENE = 3;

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

// Times each call of the page's frame callback, which is all of the game's work in a frame, with the work
// that it leaves to run as soon as it returns (the copy of what it saved, for one), which the browser does
// before it paints. The waits of the tests poll on animation frames too, and the game passes over those that
// a fast display adds: only a call in which the game made a frame is counted, and only while the scene that
// is measured is shown.
function timeFrames() {
  const own = window.requestAnimationFrame.bind(window);
  window.frameMilliseconds = [];
  window.measuredScene = undefined;
  window.requestAnimationFrame = (callback) =>
    own((time) => {
      const game = window.brinehold;
      const frame = game?.frameCount();
      const start = performance.now();
      callback(time);
      if (!game || game.frameCount() === frame || game.sceneIndex() !== window.measuredScene) return;
      queueMicrotask(() => window.frameMilliseconds.push(performance.now() - start));
    });
}

const startedAt = performance.now();
const elapsed = (since = startedAt) => `${((performance.now() - since) / 1000).toFixed(0)} s`;
// Other work on the machine slows the frames: a load average near the number of cores spoils the figures.
const load = () => `load average ${loadavg()[0].toFixed(1)}`;

// Counts the frames of the scene now shown, or of none.
const measureScene = (phone, isMeasuring) =>
  phone.page.evaluate((isMeasuring) => (window.measuredScene = isMeasuring ? brinehold.sceneIndex() : undefined), isMeasuring);

// The 99th percentile and the median of the frames' own work in the scene now shown while `play` goes on, if
// it is given. Nothing for a scene that this run does not measure.
async function measureFrames(phone, cdp, scene, { play, count = MEASURED_FRAMES } = {}) {
  if (chosenScene && scene !== chosenScene) return undefined;
  const measuringSince = performance.now();
  console.log(`  frames of the ${scene.replace("_", " ")}, ${elapsed()} into the run`);
  await phone.page.evaluate(() => (window.frameMilliseconds = []));
  await measureScene(phone, true);
  if (profileFolder) await cdp.send("Profiler.start");
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
  let isMeasuring = true;
  const playing = (async () => {
    while (play && isMeasuring) await play();
  })();
  await phone.page.waitForFunction((count) => window.frameMilliseconds.length >= count, count, {
    timeout: count * MEASURING_MILLISECONDS_A_FRAME,
  });
  isMeasuring = false;
  await playing;
  await measureScene(phone, false);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  if (profileFolder) {
    const { profile } = await cdp.send("Profiler.stop");
    await writeFile(path.join(profileFolder, `${scene}.cpuprofile`), JSON.stringify(profile));
  }
  const times = (await phone.page.evaluate(() => window.frameMilliseconds)).sort((a, b) => a - b);
  const at = (share) => times[Math.min(times.length - 1, Math.floor(times.length * share))];
  console.log(`    ${times.length} frames in ${elapsed(measuringSince)}, ${load()}`);
  return { p99_ms: at(0.99), median_ms: at(0.5) };
}

// Volleys from the middle of the screen, pulled back to either side in turn, so that balls, splashes and smoke
// fill the sea while the pirates close in. The pirates may sink the ship, and the game then goes back to the
// saga's map: the battle is launched again, and its frames are counted once it is under way.
let volleys = 0;
let battles = 1;
async function fireVolley(phone) {
  if ((await phone.page.evaluate(() => brinehold.sceneIndex())) === SAGA_SCENE) {
    await measureScene(phone, false);
    await phone.launchFirstSeaBattle();
    battles++;
    await phone.frames(30);
    await measureScene(phone, true);
  }
  const side = volleys++ % 2 ? 1 : -1;
  await phone.pull({ x: 0.5, y: 0.5 }, { x: 0.5 + 0.15 * side, y: 0.8 }, 30);
  await phone.frames(20);
}

async function visitEveryScene(phone) {
  const cdp = await phone.context.newCDPSession(phone.page);
  if (profileFolder) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: PROFILE_SAMPLE_MICROSECONDS });
  }
  const frames = {};
  await phone.launch(`demo&seed=${SEED}`);
  await phone.frames(10);
  if (await phone.page.evaluate(() => brinehold.isThere("@AllowButton"))) await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expectScene(1);
  await phone.frames(60);
  frames.hub = await measureFrames(phone, cdp, "hub");
  if (frames[chosenScene]) return frames;

  // The saga's islands are open before the first voyage, so a run of the saga or a battle alone sails none.
  if (!chosenScene || ["tutorial", "map"].includes(chosenScene)) {
    await phone.setSailOnFoot();
    await phone.tap('"Got it!"');
    await phone.expectScene(6);
    await phone.frames(30);
    frames.tutorial = await measureFrames(phone, cdp, "tutorial");
    if (frames[chosenScene]) return frames;
    await phone.sailTheTutorial();

    await phone.setSailOnFoot();
    await phone.tap('"Got it!"');
    await phone.expectScene(2);
    await phone.frames(60);
    frames.map = await measureFrames(phone, cdp, "map");
    if (frames[chosenScene]) return frames;
    await phone.tap("@BottomBar/ArchipelagoButton");
    await phone.expectScene(1);
  }

  await phone.tap("@SagaIsland1");
  await phone.expectScene(SAGA_SCENE);
  await phone.frames(30);
  frames.saga = await measureFrames(phone, cdp, "saga");
  if (frames[chosenScene]) return frames;
  if (chosenScene !== "sea_battle") {
    await phone.tap("@Level2/LevelButton");
    await phone.tap('"Launch"');
    await phone.expectScene(5);
    await phone.frames(30);
    frames.land_battle = await measureFrames(phone, cdp, "land_battle", { count: BATTLE_FRAMES });
    if (frames[chosenScene]) return frames;
    await phone.tap("@CompleteMissionButton");
    await phone.tap("@ReturnButton");
    await phone.expectScene(SAGA_SCENE);
  }

  await phone.launchFirstSeaBattle();
  await phone.frames(30);
  frames.sea_battle = await measureFrames(phone, cdp, "sea_battle", {
    play: () => fireVolley(phone),
    count: BATTLE_FRAMES,
  });
  if (frames.sea_battle) console.log(`    ${volleys} volleys in ${battles} battles`);
  return frames;
}

let profileFolder, chosenScene;

async function main() {
  const { values, positionals } = parseArgs({
    options: { scene: { type: "string" }, profile: { type: "string" } },
    allowPositionals: true,
  });
  const [results] = positionals;
  if (positionals.length !== 1 || (values.scene && !SCENES.includes(values.scene))) {
    console.error(`Usage: phone_benchmark.mjs RESULTS.json [--scene ${SCENES.join("|")}] [--profile FOLDER]`);
    process.exit(2);
  }
  chosenScene = values.scene;
  if (values.profile) await mkdir((profileFolder = values.profile), { recursive: true });
  const save = await makeSave();
  const cleanups = [];
  const phone = await Phone.open({ after: (work) => cleanups.push(work) });
  await phone.page.close();
  await giveSave(phone, save);
  phone.page = await phone.context.newPage();
  await phone.page.addInitScript(timeFrames);

  const frames = await visitEveryScene(phone);
  const memory = chosenScene ? undefined : await phone.page.evaluate(() => brinehold.HEAP8.buffer.byteLength);
  for (const cleanup of cleanups) await cleanup();

  const figure = (name, counters) => ({ name, real_time: 0, time_unit: "ms", ...counters });
  const benchmarks = [
    figure("PhoneDownload", { megabytes: (await downloadBytes()) / 1e6 }),
    ...(memory ? [figure("PhoneMemory", { megabytes: memory / 2 ** 20 })] : []),
    ...Object.entries(frames)
      .filter(([, times]) => times)
      .map(([scene, times]) => figure(`PhoneFrame/${scene}`, times)),
  ];
  await writeFile(results, JSON.stringify({ benchmarks }, null, 2));
  console.log(`  the whole run took ${elapsed()}, ${load()}`);
}

await main();
