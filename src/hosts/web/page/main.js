// Starts the game in the page. The objects in `page` are the device as the program sees it: see page.h.

import * as cover from "./cover.js";
import { download } from "./download.js";
import { Input } from "./input.js";
import { Location } from "./location.js";
import { Network } from "./network.js";
import { Notifications } from "./notifications.js";
import { Screen } from "./screen.js";
import { followAudio } from "./sound.js";
import { Storage } from "./storage.js";

// A failure whose message is written for the player.
class Problem extends Error {}

async function explained(work, message) {
  try {
    return await work;
  } catch (cause) {
    throw new Problem(message, { cause });
  }
}

// A function that catches an exception in WebAssembly, which the program is built to do.
const CATCHING_MODULE = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11,
]);

function checkBrowser() {
  const graphics = document.createElement("canvas").getContext("webgl2");
  if (!graphics) throw new Problem("Brinehold needs WebGL 2, which this browser lacks or has switched off.");
  graphics.getExtension("WEBGL_lose_context")?.loseContext();
  if (!window.WebAssembly || !WebAssembly.validate(CATCHING_MODULE) || !window.DecompressionStream) {
    throw new Problem("This browser is too old for Brinehold. Please update it.");
  }
}

// Two tabs would each overwrite the other's saves, so the second one waits for the first to close.
function holdTheSaves() {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve, reject) =>
    navigator.locks.request("brinehold-saves", { ifAvailable: true }, (lock) => {
      const message = "Brinehold is already open in another tab. Close it there, then try again.";
      if (!lock) return reject(new Problem(message));
      resolve();
      return new Promise(() => {}); // Held for as long as the page lives.
    }),
  );
}

// Keeps the game for the next launch with no network, and takes a new release at the launch after it is out.
function keepForOffline() {
  navigator.serviceWorker
    ?.register("worker.js")
    .catch((error) => console.warn(`Brinehold will need the network: ${error}`));
}

function mountAssets(files, folder, assets) {
  for (const [name, bytes] of assets) {
    const path = `${folder}/${name}`;
    files.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    files.writeFile(path, bytes, { canOwn: true });
  }
}

function stop(reason) {
  cover.showProblem(`Brinehold has run aground. ${reason}`);
}

async function start() {
  checkBrowser();
  await holdTheSaves();
  followAudio();
  const { createGame, program, assets, settings } = await explained(
    download(cover.showProgress),
    "The download did not finish. Check your connection.",
  );

  const canvas = document.getElementById("game");
  const query = new URLSearchParams(location.search);
  const input = new Input(canvas, document.getElementById("keyboard"));
  const page = {
    input,
    screen: new Screen(canvas, input),
    location: await Location.create(),
    network: new Network(),
    storage: new Storage(cover),
    notifications: new Notifications(),
    assetFolder: "/assets",
    settings,
    isDemo: query.has("demo"),
    seed: query.has("inspect") && /^\d{1,18}$/.test(query.get("seed") ?? "") ? query.get("seed") : null,
    started: cover.hide,
    stop,
  };

  const game = await createGame({ page, wasmBinary: program, onAbort: stop });
  mountAssets(game.FS, page.assetFolder, assets);
  await explained(
    page.storage.open(game.FS),
    "Brinehold cannot keep your progress, because this browser forbids it to store anything.",
  );
  game.callMain();
  keepForOffline();
  if (query.has("inspect")) window.brinehold = game; // For the tests: see inspection.cpp.
}

start().catch((error) => {
  console.error(error.cause ?? error);
  if (error instanceof Problem) cover.showProblem(error.message);
  else stop(error);
});
