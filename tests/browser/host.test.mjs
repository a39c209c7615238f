import assert from "node:assert/strict";
import { test } from "node:test";
import { Phone } from "./phone.mjs";

// A picture of one colour packs into a few kilobytes; the sea does not.
const SMALLEST_REAL_PICTURE_BYTES = 40_000;
// The hub's controls are there before it has faded in.
const HUB_FADE_FRAMES = 90;

async function assertDraws(phone, name) {
  await phone.frames(8);
  assert.ok((await phone.screenshot(name)).length > SMALLEST_REAL_PICTURE_BYTES, `${name} is blank`);
}

test("boots, draws at no more than twice the page's pixels, and takes a touch", async (t) => {
  const phone = await Phone.open(t, { device: { deviceScaleFactor: 3, viewport: { width: 360, height: 760 } } });
  await phone.launch();
  assert.equal(await phone.page.evaluate(() => document.getElementById("game").width), 720);
  await assertDraws(phone, "launch");

  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expect("@SettingsButton");
  await phone.frames(HUB_FADE_FRAMES);
  await assertDraws(phone, "hub");

  await phone.tap("@SettingsButton");
  await phone.expect("@CloseButton");
  await assertDraws(phone, "popup");
});

test("turns the picture and the touches on a phone that is held the other way", async (t) => {
  const phone = await Phone.open(t, { device: { viewport: { width: 844, height: 390 } } });
  await phone.launch();
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.tap("@SettingsButton");
  await phone.expect("@CloseButton");
  // Its top is to the left, so the picture's top is there too, and upright once the phone is.
  const turn = await phone.page.evaluate(() => getComputedStyle(document.getElementById("game")).transform);
  assert.match(turn, /^matrix\(0, -1, 1, 0,/);
  await assertDraws(phone, "turned");
});

test("the keyboard leaves the picture where it is, and a new size follows once it is down", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch();
  const place = () => phone.page.evaluate(() => document.getElementById("game").getBoundingClientRect().toJSON());
  const upright = await place();

  // As a browser does that shrinks the window for the keyboard.
  await phone.page.evaluate(() => brinehold.page.input.showKeyboard("Cove"));
  await phone.page.setViewportSize({ width: 390, height: 500 });
  await phone.frames(3);
  assert.deepEqual(await place(), upright);

  await phone.page.evaluate(() => brinehold.page.input.hideKeyboard());
  await phone.page.setViewportSize({ width: 390, height: 700 });
  await phone.frames(3);
  assert.equal((await place()).height, 700);
});

// The keys reach the game through the page's queue, as the touches do: in the demo they steer the ship.
test("a key held down at a computer's keyboard sails the demo's ship on the map", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch("demo&seed=1");
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.expectScene(1);
  await phone.setSailOnFoot();
  await phone.tap('"Got it!"');
  await phone.expectScene(6);
  await phone.sailTheTutorial();
  await phone.setSailOnFoot();
  await phone.tap('"Got it!"');
  await phone.expectScene(2);
  await phone.frames(60);
  const where = () => phone.page.evaluate(() => brinehold.shipLocation());
  const moored = await where();

  await phone.page.keyboard.down("d");
  await phone.frames(120);
  await phone.page.keyboard.up("d");
  await phone.frames(60);
  const sailed = await where();
  assert.ok(sailed.longitude - moored.longitude > 1e-3, `east from ${moored.longitude} to ${sailed.longitude}`);
  assert.ok(Math.abs(sailed.latitude - moored.latitude) < 1e-4, `from ${moored.latitude} to ${sailed.latitude}`);
});

test("draws again after the GL context was lost", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch();
  const loser = await phone.page.evaluateHandle(() =>
    document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context"),
  );
  await loser.evaluate((extension) => extension.loseContext());
  await phone.frames(3);
  await loser.evaluate((extension) => extension.restoreContext());
  await assertDraws(phone, "restored");
});

test("hiding the page saves, and the saves are there after a reload", async (t) => {
  const phone = await Phone.open(t);
  await phone.launch();
  await phone.frames(2);
  await phone.hide();
  const saved = await phone.readSave();
  await phone.reloadStandingStill();
  assert.equal(await phone.readSave(), saved);
});

test("what was written just before the tab was killed is there at the next launch", async (t) => {
  const phone = await Phone.open(t);
  // The copy to IndexedDB is cut short at a different point each time.
  for (const attempt of ["first", "second", "third"]) {
    await phone.launch();
    await phone.frames(2);
    await phone.page.evaluate((text) => {
      brinehold.FS.writeFile("/data/Last.txt", text);
      brinehold.page.storage.changed();
    }, attempt);
    await phone.killTab();
    await phone.launch();
    const kept = await phone.page.evaluate(() => brinehold.FS.readFile("/data/Last.txt", { encoding: "utf8" }));
    assert.equal(kept, attempt);
    await phone.killTab();
  }
});

// A launched game whose data folder holds these files in a folder of its own, all of them in IndexedDB.
async function launchWithStored(t, folder, files) {
  const phone = await Phone.open(t);
  await phone.launch();
  await phone.frames(2);
  await phone.page.evaluate(
    ([folder, files]) => {
      brinehold.FS.mkdirTree(`/data/${folder}`);
      for (const [name, content] of Object.entries(files)) {
        brinehold.FS.writeFile(`/data/${folder}/${name}`, content);
        brinehold.page.storage.changed(`${folder}/${name}`);
      }
    },
    [folder, files],
  );
  await phone.hide();
  return phone;
}

// The page keeps only the files that changed since the last copy to IndexedDB, as the game names them.
test("a killed tab's changes are laid over the stored files, and the files that it left alone stay", async (t) => {
  const phone = await launchWithStored(t, "Shelf", { "Kept.txt": "Kept", "Gone.txt": "Gone", "Last.txt": "Last" });
  const read = () =>
    phone.page.evaluate(() =>
      brinehold.FS.readdir("/data/Shelf")
        .filter((name) => name.endsWith(".txt"))
        .map((name) => `${name}=${brinehold.FS.readFile(`/data/Shelf/${name}`, { encoding: "utf8" })}`)
        .join(" "),
    );

  // The copy to IndexedDB never ends, so that only what waits in localStorage can bring the changes back.
  const holdTheCopy = () => phone.page.evaluate(() => (brinehold.FS.syncfs = () => {}));
  for (const attempt of ["first", "second", "third"]) {
    await holdTheCopy();
    await phone.page.evaluate((text) => {
      brinehold.FS.writeFile("/data/Shelf/Last.txt", text);
      brinehold.page.storage.changed("Shelf/Last.txt");
      if (text !== "first") return;
      brinehold.FS.unlink("/data/Shelf/Gone.txt");
      brinehold.page.storage.changed("Shelf/Gone.txt");
    }, attempt);
    await phone.killTab();
    await phone.launch();
    assert.equal(await read(), `Kept.txt=Kept Last.txt=${attempt}`);
  }

  // A frame that writes nothing new over a file still keeps it whole.
  await holdTheCopy();
  await phone.page.evaluate(() => {
    brinehold.page.storage.changed("Shelf/Kept.txt");
    brinehold.FS.mkdirTree("/data/Shelf/Deeper");
    brinehold.page.storage.changed("Shelf/Deeper");
  });
  await phone.killTab();
  await phone.launch();
  assert.equal(await read(), "Kept.txt=Kept Last.txt=third");
});

// A map's tiles may fill more than localStorage holds, and the changes laid over them at a launch must still
// wait there until IndexedDB has them.
test("a killed tab's changes outlast a second kill while IndexedDB refuses them and the folder is large", async (t) => {
  const phone = await launchWithStored(t, "Tiles", { "Wide.tile": "x".repeat(12_000_000) });

  await phone.page.evaluate(() => {
    brinehold.FS.syncfs = () => {};
    brinehold.FS.writeFile("/data/Last.txt", "kept");
    brinehold.page.storage.changed("Last.txt");
  });
  await phone.killTab();
  // Reading the stored files at the launch writes too; every copy after it fails.
  await phone.page.addInitScript(() => {
    const transaction = IDBDatabase.prototype.transaction;
    let writes = 0;
    IDBDatabase.prototype.transaction = function (stores, mode) {
      const made = transaction.call(this, stores, mode);
      if (mode === "readwrite" && writes++ > 0) queueMicrotask(() => made.abort());
      return made;
    };
  });
  await phone.launch();
  await phone.frames(2);
  await phone.killTab();
  await phone.launch();
  const kept = await phone.page.evaluate(() => brinehold.FS.readFile("/data/Last.txt", { encoding: "utf8" }));
  assert.equal(kept, "kept");
});

const damaged = () => '[["/data/Save/Player.json", "';
const keptCopies = [
  { name: "damaged changes", key: "brinehold-changes", copy: damaged, isTaken: false },
  { name: "a damaged folder", key: "brinehold-unstored", copy: damaged, isTaken: false },
  {
    // Without the preferences the game would take the saves for another version's.
    name: "the whole folder, as an older page kept it",
    key: "brinehold-unstored",
    copy: (saved, preferences) =>
      JSON.stringify([
        ["/data/preferences.json", preferences],
        ["/data/Save/Player.json", `${saved} `],
      ]),
    isTaken: true,
  },
];
for (const { name, key, copy, isTaken } of keptCopies) {
  test(`a copy of the saves that a killed tab left is taken only when it can be read: ${name}`, async (t) => {
    const phone = await Phone.open(t);
    await phone.launch();
    await phone.frames(2);
    await phone.hide();
    const saved = await phone.readSave();
    const preferences = await phone.page.evaluate(() =>
      brinehold.FS.readFile("/data/preferences.json", { encoding: "utf8" }),
    );
    await phone.page.evaluate(([key, text]) => localStorage.setItem(key, text), [key, copy(saved, preferences)]);
    await phone.reloadStandingStill();
    assert.equal(await phone.readSave(), isTaken ? `${saved} ` : saved);
  });
}

const problems = [
  { name: "no_webgl", options: { flags: ["--disable-webgl2"] }, message: /needs WebGL 2/ },
  { name: "failed_download", options: { answers: { "release.json": 503 } }, message: /download did not finish/ },
  { name: "bad_settings", options: { answers: { "settings.json": '{"tiles": ""}' } }, message: /no setting "tiles"/ },
  {
    name: "forbidden_storage",
    refuse: () => {
      indexedDB.open = () => {
        throw new DOMException("Storage is switched off.", "SecurityError");
      };
    },
    message: /forbids it to store anything/,
  },
];
for (const { name, options, refuse, message } of problems) {
  test(`says plainly what is wrong: ${name}`, async (t) => {
    const phone = await Phone.open(t, options);
    if (refuse) await phone.page.addInitScript(refuse);
    await phone.page.goto(phone.address);
    await phone.page.waitForSelector("#retry");
    assert.match(await phone.page.textContent("#message"), message);
    await phone.screenshot(name);
    phone.errors.length = 0;
  });
}

test("says plainly that a browser which cannot read the page's scripts is too old", async (t) => {
  const phone = await Phone.open(t, { answers: { "main.js": "class { #newer syntax than this browser's" } });
  await phone.page.goto(phone.address);
  await phone.page.waitForFunction(() => /too old/.test(document.getElementById("message").textContent));
  assert.ok(await phone.page.isHidden("#progress"));
  await phone.screenshot("too_old");
  phone.errors.length = 0;
});

test("says so while the storage is full, and stores the saves once there is room", async (t) => {
  const phone = await Phone.open(t);
  await phone.page.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    window.isStorageFull = true;
    IDBObjectStore.prototype.put = function (...entry) {
      if (window.isStorageFull) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      return put.apply(this, entry);
    };
  });
  await phone.launch();
  await phone.tap("@AllowButton");
  await phone.page.waitForSelector("#notice:not([hidden])");
  assert.match(await phone.page.textContent("#notice"), /storage is full/);
  await phone.screenshot("storage_full");

  await phone.page.evaluate(() => (window.isStorageFull = false));
  await phone.page.waitForSelector("#notice", { state: "hidden" });
});

test("a reminder is a notification of the browser while the page lives, even before its worker", async (t) => {
  const phone = await Phone.open(t);
  await phone.context.grantPermissions(["notifications"], { origin: phone.origin });
  // On a busy phone the first launch's worker comes well after the game has started.
  await phone.page.addInitScript(() => {
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...details) {
      return new Promise((resolve) => setTimeout(resolve, 3000)).then(() => register.apply(this, details));
    };
  });
  await phone.launch();
  const shownCount = () =>
    phone.page.evaluate(async () => (await (await navigator.serviceWorker.ready).getNotifications()).length);
  const waitUntil = async (isDone) => {
    for (let frames = 0; !(await isDone()); frames++) {
      assert.ok(frames < 600, "the notifications did not change");
      await phone.frames(1);
    }
  };

  await phone.page.evaluate(() => brinehold.page.notifications.schedule("Treasure Found!", "A find.", 0.1, 0));
  await waitUntil(async () => (await shownCount()) === 1);
  await phone.page.evaluate(() => brinehold.page.notifications.cancelAll());
  await waitUntil(async () => (await shownCount()) === 0);
});

test("a button buzzes as it is tapped, with the pattern of a selection", async (t) => {
  const phone = await Phone.open(t);
  await phone.page.addInitScript(() => {
    window.buzzes = [];
    navigator.vibrate = (pattern) => window.buzzes.push(pattern) > 0;
  });
  await phone.launch();
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.tap("@SettingsButton");
  const buzzes = await phone.page.evaluate(() => window.buzzes);
  assert.ok(buzzes.length > 0, "no tap buzzed");
  for (const pattern of buzzes) assert.deepEqual(pattern, [8]);
});

// The page keeps the gains of sounds that have ended for those that follow, and sets a gain's level only where
// it differs from the one that it has.
test("an effect plays at the level of the effects' switch, on whichever gain it is given", async (t) => {
  const phone = await Phone.open(t);
  await phone.page.addInitScript(() => {
    window.levels = [];
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
      if (this instanceof AudioBufferSourceNode && !this.loop) window.levels.push(target.gain.value);
      return connect.call(this, target, ...rest);
    };
  });
  await phone.launch();
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.tap("@SettingsButton");
  const levelsOfTap = async (target) => {
    const before = (await phone.page.evaluate(() => window.levels)).length;
    await phone.tap(target);
    await phone.frames(2);
    const levels = (await phone.page.evaluate(() => window.levels)).slice(before);
    assert.ok(levels.length > 0, `a tap of ${target} makes no sound`);
    return levels;
  };
  assert.ok((await levelsOfTap("@MusicSwitch")).every((level) => level > 0), "an effect is silent");
  await phone.tap("@SoundsSwitch");
  await phone.frames(2);
  assert.deepEqual(new Set(await levelsOfTap("@MusicSwitch")), new Set([0]), "the effects are heard while off");
  await phone.tap("@SoundsSwitch");
  await phone.frames(2);
  assert.ok((await levelsOfTap("@MusicSwitch")).every((level) => level > 0), "the effects stay silent when on");
});

test("the music and the effects play in the page's audio graph, with no timer on the page", async (t) => {
  const phone = await Phone.open(t);
  await phone.page.addInitScript(() => {
    window.started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (when, offset = 0) {
      window.started.push({ isLooping: this.loop, seconds: this.buffer.duration, offset });
      return start.call(this, when, offset);
    };
    window.timerCalls = 0;
    const every = window.setInterval;
    window.setInterval = (work, ...rest) => every((...given) => (++window.timerCalls, work(...given)), ...rest);
  });
  await phone.launch();
  await phone.tap("@AllowButton");
  await phone.tap("@PlayButton");
  await phone.tap("@SettingsButton");
  const started = () => phone.page.evaluate(() => window.started);
  const before = await started();
  assert.ok(before.some((sound) => sound.isLooping), "no music plays");
  assert.ok(before.some((sound) => !sound.isLooping), "a tap makes no sound");

  // Music off and on again goes on from where it stopped.
  await phone.tap("@MusicSwitch");
  await phone.frames(30);
  await phone.tap("@MusicSwitch");
  await phone.frames(2);
  const resumed = (await started()).slice(before.length).filter((sound) => sound.isLooping);
  assert.equal(resumed.length, 1);
  assert.ok(resumed[0].offset > 0, "the music started again from its beginning");
  assert.equal(await phone.page.evaluate(() => window.timerCalls), 0);
});
