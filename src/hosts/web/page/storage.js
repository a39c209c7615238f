// The game's data folder: files in memory, copied to IndexedDB after every change.

const RETRY_MILLISECONDS = 3000;
// A phone may kill a hidden tab before the copy to IndexedDB, which takes a few turns, is done. Until it is,
// the whole folder also waits under this key of localStorage, which is written at once.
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
  #isKeepingDue = false;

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
    if (this.#takeUnstored()) this.changed();
    // Otherwise a browser that runs short of room may clear the saves with its caches.
    navigator.storage?.persist?.().catch(() => {});
  }

  async changed() {
    this.#hasChanges = true;
    if (!this.#isKeepingDue) {
      this.#isKeepingDue = true;
      queueMicrotask(() => this.#keepUnstored()); // Once the frame is done, with all it writes.
    }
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

  #keepUnstored() {
    this.#isKeepingDue = false;
    const files = this.#filesUnder(this.folder).map((path) => [path, toText(this.#files.readFile(path))]);
    try {
      localStorage.setItem(UNSTORED_KEY, JSON.stringify(files));
    } catch (error) {
      console.warn(`The saves wait for IndexedDB alone: ${error}`);
    }
  }

  #forgetUnstored() {
    try {
      localStorage.removeItem(UNSTORED_KEY);
    } catch {
      // Then nothing was kept there either.
    }
  }

  // Whether the folder was replaced by what a killed tab left in localStorage, which is newer than
  // IndexedDB's copy. It holds the whole folder, so a file that it lacks had been removed. A copy that cannot
  // be read leaves IndexedDB's in place, and is written over at the next change.
  #takeUnstored() {
    let kept;
    try {
      kept = JSON.parse(localStorage.getItem(UNSTORED_KEY) ?? "null");
    } catch (error) {
      if (error instanceof SyntaxError) console.warn(`The saves of the last tab could not be read: ${error}`);
      return false;
    }
    const isFile = (entry) =>
      Array.isArray(entry) && entry.length === 2 && entry.every((part) => typeof part === "string");
    if (!Array.isArray(kept) || !kept.every(isFile)) return false;
    this.#filesUnder(this.folder).forEach((path) => this.#files.unlink(path));
    for (const [path, text] of kept) {
      this.#files.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      this.#files.writeFile(path, fromText(text));
    }
    return true;
  }

  #filesUnder(folder) {
    return this.#files
      .readdir(folder)
      .filter((name) => name !== "." && name !== "..")
      .flatMap((name) => {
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
