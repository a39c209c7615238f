// Requests through the browser and its cache, in a form that the frame loop can poll.

class Request {
  isDone = false;
  status = 0;
  body = new Uint8Array();
  error = "";

  #abort = new AbortController();

  constructor(url, timeoutSeconds) {
    const timer = setTimeout(() => this.#abort.abort(new Error("Timeout was reached")), timeoutSeconds * 1000);
    this.#send(url)
      .catch((error) => (this.error = error?.message || "The request failed"))
      .finally(() => {
        clearTimeout(timer);
        this.isDone = true;
      });
  }

  cancel() {
    if (!this.isDone) this.#abort.abort();
  }

  async #send(url) {
    const response = await fetch(url, { signal: this.#abort.signal, credentials: "omit" });
    this.body = new Uint8Array(await response.arrayBuffer());
    this.status = response.status;
  }
}

export class Network {
  get isOnline() {
    return navigator.onLine;
  }

  get(url, timeoutSeconds) {
    return new Request(url, timeoutSeconds);
  }
}
