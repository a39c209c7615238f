// What is in front of the game while it loads, or when it cannot go on.

const cover = document.getElementById("cover");
const progress = document.getElementById("progress");
const message = document.getElementById("message");
const retry = document.getElementById("retry");
const notice = document.getElementById("notice");

retry.addEventListener("click", () => location.reload());

export function showProgress(fraction) {
  progress.value = fraction;
}

export function showProblem(text) {
  message.textContent = text;
  progress.hidden = true;
  retry.hidden = false;
  cover.hidden = false;
}

export function hide() {
  cover.hidden = true;
}

// A line over the game that does not stop it.
export function showNotice(text) {
  notice.textContent = text;
  notice.hidden = false;
}

export function hideNotice() {
  notice.hidden = true;
}
