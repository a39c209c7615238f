// The browser's Geolocation, in a form that the frame loop can poll.

export class Location {
  isAvailable = isSecureContext && "geolocation" in navigator;
  permission = "prompt"; // Or "granted" or "denied".
  isAsking = false;

  #fix;
  #watch;
  #status; // Kept so that its events go on coming.

  static async create() {
    const location = new Location();
    await location.#followPermission();
    return location;
  }

  requestPermission() {
    if (!this.isAvailable || this.permission === "granted") return;
    this.isAsking = true;
    navigator.geolocation.getCurrentPosition(
      () => this.#answer("granted"),
      (error) => this.#answer(error.code === error.PERMISSION_DENIED ? "denied" : "granted"),
      { maximumAge: Infinity, timeout: 1 }, // The clock starts after the answer, and no fix is wanted.
    );
  }

  start(isPrecise) {
    this.stop();
    if (!this.isAvailable) return;
    this.#watch = navigator.geolocation.watchPosition(
      ({ coords }) => (this.#fix = coords),
      // Any other error is passing: the watch goes on, and a fix may follow at once.
      (error) => error.code === error.PERMISSION_DENIED && this.#answer("denied"),
      { enableHighAccuracy: isPrecise },
    );
  }

  stop() {
    if (this.#watch !== undefined) navigator.geolocation.clearWatch(this.#watch);
    this.#watch = this.#fix = undefined;
  }

  // The newest fix, once.
  takeFix() {
    const fix = this.#fix;
    this.#fix = undefined;
    return fix;
  }

  #answer(permission) {
    this.permission = permission;
    this.isAsking = false;
  }

  async #followPermission() {
    try {
      this.#status = await navigator.permissions.query({ name: "geolocation" });
      this.permission = this.#status.state;
      this.#status.onchange = () => this.#answer(this.#status.state);
    } catch {
      // This browser tells only when it is asked for a place.
    }
  }
}
