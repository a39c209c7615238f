// The game's data folder: files in memory, copied to IndexedDB after every change.

const RETRY_MILLISECONDS = 3000;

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
    // Otherwise a browser that runs short of room may clear the saves with its caches.
    navigator.storage?.persist?.().catch(() => {});
  }

  async changed() {
    this.#hasChanges = true;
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
  }

  #sync(fromDatabase) {
    return new Promise((resolve, reject) =>
      this.#files.syncfs(fromDatabase, (error) => (error ? reject(error) : resolve())),
    );
  }
}
