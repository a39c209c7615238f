// Requests through the browser and its cache, in a form that the frame loop can poll.

const LARGEST_BODY_BYTES = 32 << 20;

// Seconds from now, or -1 when the header says nothing that can be read.
function secondsToWait(retryAfter) {
  if (!retryAfter) return -1;
  if (/^\s*\d+\s*$/.test(retryAfter)) return Number(retryAfter);
  const date = Date.parse(retryAfter);
  return Number.isNaN(date) ? -1 : Math.max(0, (date - Date.now()) / 1000);
}

class Request {
  isDone = false;
  status = 0;
  body = new Uint8Array();
  error = "";
  isTooLarge = false;
  retryAfter = -1; // Seconds; a server across origins lets the page read it only if it says so.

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
    this.retryAfter = secondsToWait(response.headers.get("Retry-After"));
    this.body = await this.#read(response);
    this.status = response.status;
  }

  // The body, given up as soon as it grows past what the game takes.
  async #read(response) {
    const chunks = [];
    let size = 0;
    const reader = response.body?.getReader();
    for (let part = await reader?.read(); part && !part.done; part = await reader.read()) {
      size += part.value.length;
      if (size > LARGEST_BODY_BYTES) {
        this.isTooLarge = true;
        this.#abort.abort();
        throw new Error("The answer is too large");
      }
      chunks.push(part.value);
    }
    const body = new Uint8Array(size);
    let offset = 0;
    for (const chunk of chunks) {
      body.set(chunk, offset);
      offset += chunk.length;
    }
    return body;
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
