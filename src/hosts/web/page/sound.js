// A browser lets a page make sound only after a touch or a key. The game's sound starts silent, and is
// woken by the first one; while the page is hidden it sleeps.

const contexts = new Set();
const WAKING_EVENTS = ["pointerup", "touchend", "keydown"];

function wake() {
  if (document.hidden) return;
  for (const context of contexts) if (context.state === "suspended") context.resume().catch(() => {});
}

// Must run before the program makes its first sound, so that each of its audio contexts is known here.
export function followAudio() {
  const Original = window.AudioContext ?? window.webkitAudioContext;
  if (!Original) return;
  window.AudioContext = class extends Original {
    constructor(...options) {
      super(...options);
      contexts.add(this);
    }
  };
  WAKING_EVENTS.forEach((event) => addEventListener(event, wake, true));
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden) return wake();
    for (const context of contexts) if (context.state === "running") context.suspend().catch(() => {});
  });
}
