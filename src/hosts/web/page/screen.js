// Fits the canvas to the window in the orientation that the game asks for.

const HIGHEST_PIXEL_RATIO = 2;
// On a computer whose window lies the other way, the game is a phone-shaped strip in its middle.
const STRIP_ASPECT = 9 / 17;
const NO_INSETS = { left: 0, bottom: 0, right: 0, top: 0 };

function readSafeArea() {
  const style = getComputedStyle(document.getElementById("safe-area"));
  const side = (name) => parseFloat(style.getPropertyValue(`padding-${name}`)) || 0;
  return { left: side("left"), bottom: side("bottom"), right: side("right"), top: side("top") };
}

// Whether the picture turns a quarter clockwise rather than back: its top goes to the side of the phone
// that is up once the phone is turned the usual way, into landscape with its top to the left, or from there
// back upright.
function turnsClockwise(wantsLandscape) {
  return wantsLandscape || screen.orientation?.angle !== 90;
}

// The canvas's size and insets in the page's pixels, and how far it is turned, in degrees clockwise.
function chooseLayout(wantsLandscape) {
  const { clientWidth: width, clientHeight: height } = document.body;
  const safe = readSafeArea();
  if (width > height === wantsLandscape) return { width, height, insets: safe, turn: 0 };

  if (matchMedia("(pointer: coarse)").matches) {
    const insets = turnsClockwise(wantsLandscape)
      ? { left: safe.top, bottom: safe.left, right: safe.bottom, top: safe.right }
      : { left: safe.bottom, bottom: safe.right, right: safe.top, top: safe.left };
    return { width: height, height: width, insets, turn: turnsClockwise(wantsLandscape) ? 90 : -90 };
  }
  return wantsLandscape
    ? { width, height: Math.round(width * STRIP_ASPECT), insets: NO_INSETS, turn: 0 }
    : { width: Math.round(height * STRIP_ASPECT), height, insets: NO_INSETS, turn: 0 };
}

export class Screen {
  // In the canvas's pixels.
  width = 1;
  height = 1;
  insets = NO_INSETS;
  canVibrate = "vibrate" in navigator;

  #canvas;
  #input;
  #wantsLandscape = false;
  #needsFitting = true;
  #hasNewSize = false;
  #staysAwake = false;
  #wakeLock;

  constructor(canvas, input) {
    this.#canvas = canvas;
    this.#input = input;
    this.#fitIfDue();
    addEventListener("resize", () => (this.#needsFitting = true));
    // Turned from one landscape to the other, the window keeps its size.
    screen.orientation?.addEventListener("change", () => (this.#needsFitting = true));
    document.addEventListener("visibilitychange", () => this.keepAwake(this.#staysAwake));
    this.#askForTheWholeScreen();
  }

  // Called before each frame, because a new size wipes the picture. Says whether the size or the insets
  // have changed since it was last called.
  fit() {
    this.#fitIfDue();
    const hasNewSize = this.#hasNewSize;
    this.#hasNewSize = false;
    return hasNewSize;
  }

  // The keyboard may shrink the window, and that must not turn the game.
  #fitIfDue() {
    if (!this.#needsFitting || this.#input.isTyping) return;
    this.#needsFitting = false;
    this.#hasNewSize = true;

    const { width, height, insets, turn } = chooseLayout(this.#wantsLandscape);
    const ratio = Math.min(devicePixelRatio, HIGHEST_PIXEL_RATIO);
    this.width = this.#canvas.width = Math.max(1, Math.round(width * ratio));
    this.height = this.#canvas.height = Math.max(1, Math.round(height * ratio));
    this.insets = Object.fromEntries(Object.entries(insets).map(([side, size]) => [side, size * ratio]));
    // Its middle is placed in pixels, not in shares of the window: a browser that shrinks the window for the
    // keyboard would otherwise push the top of the picture, where the text being typed is, off the screen.
    Object.assign(this.#canvas.style, {
      width: `${width}px`,
      height: `${height}px`,
      left: `${document.body.clientWidth / 2}px`,
      top: `${document.body.clientHeight / 2}px`,
      transform: `translate(-50%, -50%) rotate(${turn}deg)`,
    });
  }

  setLandscape(wanted) {
    this.#wantsLandscape = wanted;
    this.#needsFitting = true;
    this.#fitIfDue();
    this.#lockOrientation();
  }

  // The browser drops the lock whenever the page is hidden, and may refuse it to save power.
  keepAwake(awake) {
    this.#staysAwake = awake;
    this.#wakeLock?.then((lock) => lock?.release());
    this.#wakeLock = awake && !document.hidden ? navigator.wakeLock?.request("screen").catch(() => {}) : undefined;
  }

  // Most browsers allow this only in full screen. Where it fails, the canvas stays turned.
  #lockOrientation() {
    screen.orientation?.lock?.(this.#wantsLandscape ? "landscape" : "portrait").catch(() => {});
  }

  // In a phone's browser its bars stay until the page asks for the whole screen, which it may do only
  // after a touch. Put on the home screen, the game has the whole screen from the start.
  #askForTheWholeScreen() {
    const isInstalled = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
    if (isInstalled || !matchMedia("(pointer: coarse)").matches || !document.fullscreenEnabled) return;
    const ask = () =>
      document.documentElement
        .requestFullscreen({ navigationUI: "hide" })
        .then(() => this.#lockOrientation())
        .catch(() => {});
    addEventListener("pointerup", ask, { once: true, capture: true });
  }

  // `pattern` is an array of milliseconds on, off, on... It is refused before the first touch.
  vibrate(pattern) {
    if (navigator.userActivation?.hasBeenActive !== false) navigator.vibrate?.(pattern);
  }
}
