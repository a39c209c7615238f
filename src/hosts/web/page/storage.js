// The game's data folder: files in memory, copied to IndexedDB after every change.

const RETRY_MILLISECONDS = 3000;
// A phone may kill a hidden tab before the copy to IndexedDB, which takes a few turns, is done. Until it is,
// what changed since the last copy also waits under this key of localStorage, which is written at once: the
// paths in the order of their last change, each with the file's content, or null where nothing is left.
const CHANGES_KEY = "brinehold-changes";
// What an older version of the page kept there instead: the whole folder.
const UNSTORED_KEY = "brinehold-unstored";
const CHARACTERS_PER_CALL = 8192;

// A byte to a character, since localStorage keeps only text.
function toText(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += CHARACTERS_PER_CALL) {
    text += String.fromCharCode(...bytes.subarray(i, i + CHARACTERS_PER_CALL));
  }
  return text;
}

const fromText = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));

function removeKept(...keys) {
  try {
    for (const key of keys) localStorage.removeItem(key);
  } catch {
    // Then nothing was kept there either.
  }
}

const isUnder = (path, folder) => path === folder || path.startsWith(`${folder}/`);

function describeFailure(error) {
  return /quota/i.test(`${error?.name} ${error?.message} ${error}`)
    ? "The phone's storage is full, so your progress is not being kept. Free some room and it will be."
    : "Your progress could not be stored just now. Brinehold keeps trying.";
}

export class Storage {
  folder = "/data";
  isCopying = false;
  #files;
  #cover;
  #hasChanges = false;
  // The paths that changed since the last copy to IndexedDB, and their contents; those that changed in this
  // frame, which have yet to be read.
  #changes = new Map();
  #changedPaths = new Set();

  // `cover` shows a notice while the saves cannot be stored.
  constructor(cover) {
    this.#cover = cover;
  }

  // Rejects when the browser forbids storage.
  async open(files) {
    this.#files = files;
    files.mkdir(this.folder);
    files.mount(files.filesystems.IDBFS, {}, this.folder);
    await this.#sync(true);
    // Only what was laid is missing from IndexedDB. The whole folder, with a map's tiles, may be too large
    // for localStorage, and were it noted, what a killed tab left would be dropped before it is stored.
    for (const path of this.#takeUnstored()) {
      this.changed(path === this.folder ? undefined : path.slice(this.folder.length + 1));
    }
    // Otherwise a browser that runs short of room may clear the saves with its caches.
    navigator.storage?.persist?.().catch(() => {});
  }

  // `path` is a file or folder in the data folder that was written, renamed or removed: without it, anything
  // in the folder may have changed.
  async changed(path) {
    this.#hasChanges = true;
    if (this.#changedPaths.size === 0) {
      queueMicrotask(() => this.#keepUnstored()); // Once the frame is done, with all it writes.
    }
    this.#changedPaths.add(path === undefined ? this.folder : `${this.folder}/${path}`);
    if (this.isCopying) return;

    this.isCopying = true;
    await null; // Lets the frame finish, so that all it writes goes into one copy.
    while (this.#hasChanges) {
      this.#hasChanges = false;
      try {
        await this.#sync(false);
        this.#cover.hideNotice();
      } catch (error) {
        console.warn(`The saves could not be stored and will be tried again: ${error}`);
        this.#cover.showNotice(describeFailure(error));
        this.#hasChanges = true;
        await new Promise((resolve) => setTimeout(resolve, RETRY_MILLISECONDS));
      }
    }
    this.isCopying = false;
    this.#forgetUnstored();
  }

  // Reads only what changed: a frame that writes one record costs one file's copy, however many are kept.
  #keepUnstored() {
    for (const path of this.#changedPaths) this.#noteChange(path);
    this.#changedPaths.clear();
    try {
      localStorage.setItem(CHANGES_KEY, JSON.stringify([...this.#changes]));
    } catch (error) {
      console.warn(`The saves wait for IndexedDB alone: ${error}`);
      // What is kept there is older than the files, and must not be laid over what IndexedDB will have.
      removeKept(CHANGES_KEY);
    }
  }

  // What is at the path now. What was noted under it before is superseded, and a changed entry moves to the
  // end, so that taking the changes in order gives the folder as it is.
  #noteChange(path) {
    for (const noted of this.#changes.keys()) if (isUnder(noted, path)) this.#changes.delete(noted);
    const node = this.#files.analyzePath(path);
    if (node.exists && !this.#files.isDir(node.object.mode)) {
      this.#changes.set(path, toText(this.#files.readFile(path)));
      return;
    }
    this.#changes.set(path, null);
    if (!node.exists) return;
    for (const file of this.#filesUnder(path)) this.#changes.set(file, toText(this.#files.readFile(file)));
  }

  #forgetUnstored() {
    this.#changes.clear();
    removeKept(CHANGES_KEY, UNSTORED_KEY);
  }

  // The paths of what a killed tab left in localStorage, which is newer than IndexedDB's copy, laid over the
  // folder. A copy that cannot be read leaves IndexedDB's in place, and is written over at the next change.
  #takeUnstored() {
    const whole = this.#readKept(UNSTORED_KEY, (entry) => typeof entry[1] === "string");
    const changes = this.#readKept(CHANGES_KEY, (entry) => entry[1] === null || typeof entry[1] === "string");
    const laid = [...(whole ? [[this.folder, null], ...whole] : []), ...(changes ?? [])];
    this.#lay(laid);
    return laid.map(([path]) => path);
  }

  // The entries under a key, if they are a list of a path in the folder and what is at it.
  #readKept(key, isContent) {
    let kept;
    try {
      kept = JSON.parse(localStorage.getItem(key) ?? "null");
    } catch (error) {
      if (error instanceof SyntaxError) console.warn(`The saves of the last tab could not be read: ${error}`);
      return null;
    }
    const isEntry = (entry) =>
      Array.isArray(entry) &&
      entry.length === 2 &&
      typeof entry[0] === "string" &&
      isUnder(entry[0], this.folder) &&
      isContent(entry);
    return Array.isArray(kept) && kept.every(isEntry) ? kept : null;
  }

  #lay(entries) {
    for (const [path, text] of entries) {
      if (text === null) {
        this.#remove(path);
      } else {
        this.#files.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        this.#files.writeFile(path, fromText(text));
      }
    }
  }

  // Leaves the data folder itself in place.
  #remove(path) {
    const node = this.#files.analyzePath(path);
    if (!node.exists) return;
    if (!this.#files.isDir(node.object.mode)) return this.#files.unlink(path);
    for (const name of this.#namesIn(path)) this.#remove(`${path}/${name}`);
    if (path !== this.folder) this.#files.rmdir(path);
  }

  #namesIn(folder) {
    return this.#files.readdir(folder).filter((name) => name !== "." && name !== "..");
  }

  #filesUnder(folder) {
    return this.#namesIn(folder).flatMap((name) => {
      const path = `${folder}/${name}`;
      return this.#files.isDir(this.#files.stat(path).mode) ? this.#filesUnder(path) : [path];
    });
  }

  #sync(fromDatabase) {
    return new Promise((resolve, reject) =>
      this.#files.syncfs(fromDatabase, (error) => (error ? reject(error) : resolve())),
    );
  }
}
