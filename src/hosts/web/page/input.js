// Collects touches, the mouse, keys and typing until the next frame. Places are in the canvas's pixels from
// its bottom left.

// In the order of InputEvent::Kind.
const Kind = { down: 0, move: 1, up: 2, cancel: 3, wheel: 4, keyDown: 5, keyUp: 6, text: 7 };
const MOUSE_POINTER = -1;
const WHEEL_PIXELS_PER_NOTCH = 100;
const WHEEL_LINES_PER_NOTCH = 3;
const KEY_NAMES = { " ": "space", enter: "return", shift: "left shift" };

function nameOf(event) {
  const key = (event.key ?? "").toLowerCase().replace(/^arrow/, "");
  return KEY_NAMES[key] ?? key;
}

export class Input {
  isTyping = false;
  #canvas;
  #field;
  #events = [];
  #heldKeys = new Set();
  #typed = [];

  // `field` is an unseen text field, the only way to raise a phone's keyboard.
  constructor(canvas, field) {
    this.#canvas = canvas;
    this.#field = field;
    this.#listenToPointers();
    this.#listenToKeys();
  }

  take() {
    return this.#events.shift();
  }

  showKeyboard(text) {
    this.isTyping = true;
    this.#typed = [...text];
    this.#field.value = text;
    this.#field.focus({ preventScroll: true });
  }

  hideKeyboard() {
    this.isTyping = false;
    this.#field.blur();
  }

  #push(kind, details) {
    this.#events.push({ kind, pointer: 0, x: 0, y: 0, wheel: 0, text: "", ...details });
  }

  // The offsets are in the canvas's own frame, so they stay right when it is turned.
  #placeOf(event) {
    const { width, height, clientWidth, clientHeight } = this.#canvas;
    return {
      pointer: event.pointerType === "touch" || event.pointerType === "pen" ? event.pointerId : MOUSE_POINTER,
      x: (event.offsetX / clientWidth) * width,
      y: (1 - event.offsetY / clientHeight) * height,
    };
  }

  #listenToPointers() {
    const on = (name, handler) => this.#canvas.addEventListener(name, handler, { passive: false });
    on("pointerdown", (event) => {
      if (event.button !== 0) return;
      this.#canvas.setPointerCapture(event.pointerId);
      this.#push(Kind.down, this.#placeOf(event));
    });
    on("pointermove", (event) => this.#push(Kind.move, this.#placeOf(event)));
    on("pointerup", (event) => {
      this.#push(Kind.up, this.#placeOf(event));
      // Brings back a keyboard that was swiped away; some phones raise it only from inside a touch.
      if (this.isTyping) this.#field.focus({ preventScroll: true });
    });
    on("pointercancel", (event) => this.#push(Kind.cancel, this.#placeOf(event)));
    on("wheel", (event) => {
      event.preventDefault();
      const perNotch = event.deltaMode === event.DOM_DELTA_PIXEL ? WHEEL_PIXELS_PER_NOTCH : WHEEL_LINES_PER_NOTCH;
      this.#push(Kind.wheel, { ...this.#placeOf(event), wheel: -event.deltaY / perNotch });
    });
    on("mousedown", (event) => this.isTyping && event.preventDefault()); // It would take the focus.
    on("contextmenu", (event) => event.preventDefault());
  }

  #listenToKeys() {
    addEventListener("keydown", (event) => {
      const name = nameOf(event);
      const editsText = this.isTyping && name !== "return" && name !== "escape";
      if (editsText || event.repeat) return;
      this.#heldKeys.add(name);
      this.#push(Kind.keyDown, { text: name });
    });
    addEventListener("keyup", (event) => this.#release(nameOf(event)));
    addEventListener("blur", () => this.#heldKeys.forEach((name) => this.#release(name)));
    this.#field.addEventListener("input", () => this.#followField());
  }

  #release(name) {
    if (this.#heldKeys.delete(name)) this.#push(Kind.keyUp, { text: name });
  }

  // A phone's keyboard reports no keys and rewrites whole words, so the change is replayed as typing.
  #followField() {
    const letters = [...this.#field.value];
    let kept = 0;
    while (kept < letters.length && letters[kept] === this.#typed[kept]) kept++;

    for (let i = kept; i < this.#typed.length; i++) {
      this.#push(Kind.keyDown, { text: "backspace" });
      this.#push(Kind.keyUp, { text: "backspace" });
    }
    if (kept < letters.length) this.#push(Kind.text, { text: letters.slice(kept).join("") });
    this.#typed = letters;
  }
}
