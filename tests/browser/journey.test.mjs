// A new player on a phone, outdoors: the real map, with places and tiles from loopback servers that answer
// as the real ones do, and a position from the browser's Geolocation.

import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import { test } from "node:test";
import { Phone } from "./phone.mjs";

const DEMO_TOWN = new URL("../../build/assets/demo/", import.meta.url);
// A little way from the first of the town's places, and then beside it.
const OFFSHORE = { latitude: 47.2935, longitude: -3.2 };
const BY_THE_FOUNTAIN = { latitude: 47.3, longitude: -3.2 };

async function openOutdoors(t, { isPermitted = true } = {}) {
  const answers = { "/places": () => readFile(new URL("places.json", DEMO_TOWN)) };
  const phone = await Phone.open(t, { answers });
  for (const [zoom, x, y] of await tilesOfTheTown()) {
    answers[`/tiles/${zoom}/${x}/${y}.png`] = () => readFile(new URL(`tiles/${zoom}/${x}/${y}.png`, DEMO_TOWN));
  }
  answers["settings.json"] = JSON.stringify({
    poi_url: `${phone.origin}/places`,
    tile_url: `${phone.origin}/tiles/{z}/{x}/{y}.png`,
  });
  if (isPermitted) await phone.context.grantPermissions(["geolocation"], { origin: phone.origin });
  await phone.context.setGeolocation({ ...OFFSHORE, accuracy: 8 });
  // The town's chart ends a few streets out. Beyond it the sea is plain, and the browser reports each tile
  // that it did not get.
  phone.mayFail = (url) => new URL(url).pathname.startsWith("/tiles/");
  return phone;
}

async function tilesOfTheTown() {
  const found = [];
  for (const zoom of await readdir(new URL("tiles/", DEMO_TOWN))) {
    for (const x of await readdir(new URL(`tiles/${zoom}/`, DEMO_TOWN))) {
      for (const y of await readdir(new URL(`tiles/${zoom}/${x}/`, DEMO_TOWN))) {
        found.push([zoom, x, y.replace(".png", "")]);
      }
    }
  }
  return found;
}

test("a first voyage: the permission, the tutorial, a walk to an island and its reward, kept after a reload", async (t) => {
  const phone = await openOutdoors(t);
  await phone.launch("");
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expectScene(1);
  await phone.setSailOnFoot();
  await phone.tap("@DontShowAgainToggle");
  await phone.tap('"Got it!"');
  await phone.expectScene(6);
  await phone.expect("@DropAnchorButton");
  await phone.frames(30); // The scene fades in.
  await phone.screenshot("tutorial");

  await phone.sailTheTutorial();

  await phone.setSailOnFoot();
  await phone.expectScene(2);
  await phone.context.setGeolocation({ ...BY_THE_FOUNTAIN, accuracy: 8 });
  await phone.expect("@Island");
  await phone.frames(30);
  await phone.screenshot("map");
  await phone.tap("@Island");
  await phone.expect('"Old Salt Fountain"');
  await phone.tap('"Claim"');
  await phone.takeRewards();

  // A position as blurry as a mast's, which is within its error of where the ship is, does not move it.
  const shipLocation = () => phone.page.evaluate(() => brinehold.shipLocation());
  const moored = await shipLocation();
  await phone.context.setGeolocation({ ...OFFSHORE, accuracy: 2000 });
  await phone.frames(120);
  const blurred = await shipLocation();
  assert.ok(Math.abs(blurred.latitude - moored.latitude) < 1e-4, `from ${moored.latitude} to ${blurred.latitude}`);
  await phone.context.setGeolocation({ ...BY_THE_FOUNTAIN, accuracy: 8 });
  await phone.hide();

  await phone.page.reload();
  await phone.page.waitForSelector("#cover[hidden]", { state: "attached" });
  await phone.tap("@PlayButton");
  await phone.setSailOnFoot();
  await phone.expectScene(2);
  await phone.tap("@Island");
  await phone.expect('"Next reward in"');
  await phone.expect('"Claim"', false);
});

test("a refused permission is explained in the game", async (t) => {
  const phone = await openOutdoors(t, { isPermitted: false });
  await phone.launch("");
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.tap('"Explore"');
  await phone.expect('"allow location permission in settings"');
});

test("starts with no network after the first visit", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch("demo");
  await phone.page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.active?.state === "activated" && (await caches.keys()).length === 1;
  });

  phone.cutNetwork();
  await phone.context.setOffline(true);
  await phone.launch("demo");
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expectScene(1);
  await phone.frames(90); // The hub fades in.
  await phone.screenshot("offline");
});

test("takes a new release at the next launch, and keeps the saves", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch("demo");
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expectScene(1);
  await phone.hide();
  const saved = await phone.readSave();

  const worker = await readFile(new URL("../../build/web/site/worker.js", import.meta.url), "utf8");
  phone.answers["worker.js"] = worker.replace(/^const RELEASE = ".*";$/m, 'const RELEASE = "next";');
  // Standing still, and waited for: a reload while the game still downloads would break off its requests.
  await phone.reloadStandingStill();
  await phone.page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === "brinehold-next";
  });

  await phone.reloadStandingStill();
  assert.equal(await phone.readSave(), saved, "the save came through the update");
});

test("a second tab leaves the first one's saves alone", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch();
  const second = await phone.context.newPage();
  await second.goto(phone.address);
  await second.waitForSelector("#retry:not([hidden])");
  assert.match(await second.textContent("#message"), /already open in another tab/);
  phone.errors.length = 0;
});

test("a battle is in landscape on a phone held upright", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch();
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.tap("@SagaIsland1");
  await phone.expectScene(3);
  await phone.launchFirstSeaBattle();
  await phone.frames(20);
  const { width, height, turn } = await phone.page.evaluate(() => {
    const canvas = document.getElementById("game");
    return { width: canvas.width, height: canvas.height, turn: getComputedStyle(canvas).transform };
  });
  assert.ok(width > height, `the picture is ${width} x ${height}`);
  assert.match(turn, /^matrix\(0, 1, -1, 0,/, "the picture's top is to the right, where the phone's will be");
  await phone.screenshot("battle");
});
