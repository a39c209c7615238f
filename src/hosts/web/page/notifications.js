// The car-mode reminder. A page can post only while it lives, so a reminder waits in a timer of the page,
// and there is none once the page is closed.

const TAG = "brinehold";
const ICON = "icon-192.png";
// A first launch registers the worker that posts only once the game runs, and the worker installs only once it
// has kept every file; a reminder due before then waits for it this long.
const WORKER_PATIENCE_MILLISECONDS = 60_000;

// A browser asks for the permission only after a touch, so the question waits for the next one.
function afterNextTouch(work) {
  if (navigator.userActivation?.isActive) return work();
  const events = ["pointerup", "keydown"];
  const once = () => {
    events.forEach((event) => removeEventListener(event, once, true));
    work();
  };
  events.forEach((event) => addEventListener(event, once, true));
}

export class Notifications {
  #timers = [];

  get isAllowed() {
    return "Notification" in window && Notification.permission === "granted";
  }

  initialize() {
    if (!("Notification" in window) || Notification.permission !== "default") return;
    afterNextTouch(() => Notification.requestPermission().catch(() => {}));
  }

  // Shown after `delaySeconds`, and again every `repeatSeconds` when that is above 0.
  schedule(title, text, delaySeconds, repeatSeconds) {
    const post = () => this.#post(title, text);
    const first = setTimeout(() => {
      post();
      if (repeatSeconds > 0) this.#timers.push(setInterval(post, repeatSeconds * 1000));
    }, Math.max(0, delaySeconds) * 1000);
    this.#timers.push(first);
  }

  cancelAll() {
    this.#timers.forEach(clearTimeout); // Intervals too: the two share their numbers.
    this.#timers = [];
    navigator.serviceWorker?.getRegistration().then((registration) =>
      registration?.getNotifications({ tag: TAG }).then((shown) => shown.forEach((notice) => notice.close())),
    );
  }

  async #post(title, body) {
    if (!this.isAllowed) return;
    const options = { body, icon: ICON, badge: ICON, tag: TAG, renotify: true };
    // A phone's browser posts only through the worker; a computer's also without one.
    const registration = await this.#activeWorker();
    try {
      if (registration) await registration.showNotification(title, options);
      else new Notification(title, options);
    } catch (error) {
      console.warn(`A reminder could not be shown: ${error}`);
    }
  }

  // The registration once its worker is active, or none when there is no worker within the patience.
  #activeWorker() {
    if (!navigator.serviceWorker) return Promise.resolve(undefined);
    let timer;
    const givenUp = new Promise((resolve) => (timer = setTimeout(resolve, WORKER_PATIENCE_MILLISECONDS)));
    return Promise.race([navigator.serviceWorker.ready, givenUp]).finally(() => clearTimeout(timer));
  }
}
