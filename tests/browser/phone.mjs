// An emulated phone in Chromium, and a loopback server for the built site.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const BUILD = fileURLToPath(new URL("../../build/web/", import.meta.url));
// Another built site may be served in its place, to compare two versions of the game.
const SITE = process.env.BRINEHOLD_SITE ? path.resolve(process.env.BRINEHOLD_SITE) : path.join(BUILD, "site");
// Not at the root, since the site must work from any folder of a host.
const SITE_PATH = "/games/brinehold/";
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
// Drawing is done in software here, and is slow on a busy machine.
const PATIENCE_MILLISECONDS = 120_000;

// `answers` maps a path inside the site, or an absolute one outside it, to a body or a status in place of
// the file, or to a function of the request's URL that gives one. It may change while the server runs.
async function serve(answers) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const isInSite = url.pathname.startsWith(SITE_PATH);
    const name = isInSite ? url.pathname.slice(SITE_PATH.length) || "index.html" : url.pathname;
    let answer = answers[name] ?? (await readFile(path.join(SITE, name)).catch(() => 404));
    if (typeof answer === "function") answer = await answer(url);
    if (typeof answer === "number") return response.writeHead(answer).end();
    response.writeHead(200, { "Content-Type": TYPES[path.extname(name)] ?? "application/octet-stream" });
    response.end(answer);
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  return server;
}

function launchChromium(flags) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? execFileSync("which", ["chromium"]).toString().trim(),
    args: [
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--no-proxy-server",
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
      ...flags,
    ],
  });
}

export class Phone {
  errors = []; // From the console, uncaught, or a request that left loopback.
  mayFail = () => false; // Of a URL: whether the browser's report that it failed to load is expected.

  // Closes with the test, which then fails on any error that it has not taken out of `errors`.
  static async open(test, { answers = {}, flags = [], device = {} } = {}) {
    const server = await serve(answers);
    const browser = await launchChromium(flags);
    const phone = new Phone();
    test.after(async () => {
      await browser.close();
      phone.cutNetwork();
      assert.deepEqual(phone.errors, []);
    });

    phone.answers = answers;
    phone.server = server;
    phone.origin = `http://127.0.0.1:${server.address().port}`;
    phone.address = `${phone.origin}${SITE_PATH}`;
    phone.context = await browser.newContext({
      viewport: { width: 390, height: 844 },
      isMobile: true,
      hasTouch: true,
      ...device,
    });
    phone.context.setDefaultTimeout(PATIENCE_MILLISECONDS);
    phone.page = await phone.context.newPage();
    phone.#watchForErrors();
    return phone;
  }

  // Returns once the game has drawn its first frame.
  async launch(query = "demo") {
    await this.page.goto(`${this.address}?inspect&${query}`);
    await this.page.waitForSelector("#cover[hidden], #retry:not([hidden])", { state: "attached" });
    assert.ok(await this.page.isHidden("#cover"), await this.page.textContent("#message"));
  }

  // As when the phone loses its signal: the server is gone.
  cutNetwork() {
    this.server.closeAllConnections();
    this.server.close();
  }

  // Waits until the game shows the scene of this index.
  async expectScene(index) {
    await this.#sayingWhatIsThere(this.page.waitForFunction((wanted) => brinehold.sceneIndex() === wanted, index));
  }

  // Targets are written as in a script: '"Play"' or "@PlayButton".
  async expect(target, isThere = true) {
    await this.#sayingWhatIsThere(
      this.page.waitForFunction(([t, wanted]) => brinehold.isThere(t) === wanted, [target, isThere]),
    );
  }

  async tap(target) {
    let point, before;
    do {
      before = point;
      await this.frames(2);
      const found = await this.#sayingWhatIsThere(this.page.waitForFunction((t) => brinehold.touchPoint(t), target));
      point = await found.jsonValue();
    } while (!before || Math.hypot(point.x - before.x, point.y - before.y) > 0.002);

    const { x, y } = await this.#onPage(point);
    await this.page.touchscreen.tap(x, y);
  }

  // A held pull, as the sea battle's cannons are aimed: `from` and `to` are shares of the canvas from its top
  // left, and the finger stays down for `frames` frames before it lets go.
  async pull(from, to, frames) {
    const cdp = (this.touches ??= await this.context.newCDPSession(this.page));
    const touch = async (type, share) =>
      cdp.send("Input.dispatchTouchEvent", { type, touchPoints: share ? [await this.#onPage(share)] : [] });
    await touch("touchStart", from);
    for (let frame = 1; frame <= frames; ++frame) {
      await this.frames(1);
      const along = frame / frames;
      await touch("touchMove", { x: from.x + (to.x - from.x) * along, y: from.y + (to.y - from.y) * along });
    }
    await touch("touchEnd");
  }

  // As when the player switches to another app. Returns once what the game wrote is in lasting storage.
  async hide() {
    await this.page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await this.page.waitForFunction(() => !brinehold.page.storage.isCopying);
  }

  // As when the system ends a tab that is out of sight: the page gets no word of it, and the next launch is in
  // a fresh page of the same browser.
  async killTab() {
    await this.page.close({ runBeforeUnload: false });
    this.page = await this.context.newPage();
  }

  // The player's record as the game's storage holds it.
  readSave() {
    return this.page.evaluate(() => brinehold.FS.readFile("/data/Save/Player.json", { encoding: "utf8" }));
  }

  // Loads the page again with no frames, so that the game cannot write its files anew: what is there came
  // from lasting storage.
  async reloadStandingStill() {
    await this.page.addInitScript(() => (window.requestAnimationFrame = () => 0));
    await this.page.reload();
    await this.page.waitForFunction(() => window.brinehold, null, { polling: 100 });
  }

  // From the hub onto the map on foot. The hub finds the player's place anew each time it opens, and until
  // then it asks for the permission instead, as the player who taps too soon learns.
  async setSailOnFoot() {
    for (;;) {
      await this.tap('"Explore"');
      await this.page.waitForFunction(() => brinehold.isThere("@WalkingModeButton") || brinehold.isThere("@OkButton"));
      if (await this.page.evaluate(() => brinehold.isThere("@WalkingModeButton"))) break;
      await this.tap("@OkButton");
      await this.frames(20);
    }
    await this.tap("@WalkingModeButton");
  }

  async takeRewards() {
    await this.tap("@SkipAllButton");
    await this.tap('"Tap to continue"');
    await this.expect("@RewardsView", false);
  }

  // The first voyage's three stops, as its pointer shows them, from its first page back to the hub.
  async sailTheTutorial() {
    await this.tap("@DropAnchorButton");
    await this.tap("@TutorialIndicator"); // The first island, and its reward.
    await this.tap('"Claim"');
    await this.takeRewards();
    await this.tap('"Got it!"');
    await this.tap("@TutorialIndicator"); // The captain who gives the first quest.
    await this.tap('"OK"');
    await this.tap('"Got it!"');
    await this.tap("@TutorialIndicator"); // The trade island.
    await this.takeRewards();
    await this.tap('"Got it!"');
    await this.expectScene(1);
  }

  // From the saga's first island into the battle of its first level, past the two pages that explain it, which
  // the game shows in the first two battles only.
  async launchFirstSeaBattle() {
    await this.tap("@Level1/LevelButton");
    await this.tap("@LaunchMissionButton");
    await this.expectScene(4);
    await this.frames(2); // The battle's first frame opens the pages.
    if (!(await this.page.evaluate(() => brinehold.isThere('"Next"')))) return;
    await this.tap('"Next"');
    await this.tap('"To battle!"');
  }

  // Drawing in software on a busy machine may give only a few frames a second, so a long wait may need a
  // longer `timeout` in milliseconds.
  async frames(count, { timeout } = {}) {
    const start = await this.page.evaluate(() => brinehold.frameCount());
    await this.page.waitForFunction((end) => brinehold.frameCount() >= end, start + count, { timeout });
  }

  screenshot(name) {
    return this.page.screenshot({ path: path.join(BUILD, "screenshots", `${name}.png`) });
  }

  // A point in shares of the canvas from its top left, in the page's pixels, where the canvas may be turned.
  #onPage(share) {
    return this.page.evaluate((share) => {
      const canvas = document.getElementById("game");
      const { width, height } = canvas.style;
      const fromMiddle = new DOMPoint((share.x - 0.5) * parseFloat(width), (share.y - 0.5) * parseFloat(height));
      const turn = new DOMMatrix(getComputedStyle(canvas).transform);
      turn.e = innerWidth / 2;
      turn.f = innerHeight / 2;
      const { x, y } = fromMiddle.matrixTransform(turn);
      return { x, y };
    }, share);
  }

  // A wait that fails says what the game was showing, as a script does.
  async #sayingWhatIsThere(wait) {
    try {
      return await wait;
    } catch (error) {
      const screen = await this.page.evaluate(() => brinehold.describeScreen()).catch(() => "nothing");
      throw new Error(`${error.message}\nOn screen: ${screen}`, { cause: error });
    }
  }

  #watchForErrors() {
    this.page.on("pageerror", (error) => this.errors.push(String(error)));
    this.page.on("console", (message) => {
      // WebGL reports a wrong call as a mere warning.
      const isError = message.type() === "error" || /INVALID_[A-Z]+/.test(message.text());
      const { url } = message.location();
      const isExpected = /^Failed to load resource/.test(message.text()) && url && this.mayFail(url);
      if (isError && !isExpected) this.errors.push(message.text());
    });
    this.page.on("request", (request) => {
      if (new URL(request.url()).hostname !== "127.0.0.1") this.errors.push(`A request to ${request.url()}`);
    });
  }
}
