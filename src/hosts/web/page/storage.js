// The game's data folder: files in memory, copied to IndexedDB after every change.

const RETRY_MILLISECONDS = 3000;

export class Storage {
  folder = "/data";
  isCopying = false;
  #files;
  #hasChanges = false;

  // Rejects when the browser forbids storage.
  async open(files) {
    this.#files = files;
    files.mkdir(this.folder);
    files.mount(files.filesystems.IDBFS, {}, this.folder);
    await this.#sync(true);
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
      } catch (error) {
        console.warn(`The saves could not be stored and will be tried again: ${error}`);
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
