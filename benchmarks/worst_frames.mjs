// What the slowest frames of a profile did that a usual frame does not: cuts a profile that Chromium took of
// the game's frames into frames, and shows the slowest of them with the functions whose time in that frame
// stands furthest above their time in an average frame.
//
//   node benchmarks/worst_frames.mjs PROFILE.cpuprofile [FRAMES] [ROWS]
//
// A frame is a run of samples inside the page's frame callback; the collection of garbage and the browser's
// own work between two such samples belong to the frame that they interrupt. The program's functions keep
// their names only in a site linked with --profiling-funcs.

import { nameOf, readProfile } from "./cpu_profile.mjs";

const [file, frameCount = "12", rowCount = "8"] = process.argv.slice(2);
const FRAME = "OnAnimationFrame";
// Samples outside the frame callback that still hold up the frame in which they fall.
const INTERRUPTIONS = new Set(["(garbage collector)", "(program)"]);

const { profile, nodes, parents } = readProfile(file);

const stacks = new Map();
function stackOf(id) {
  if (!stacks.has(id)) {
    const stack = [];
    for (let at = id; at !== undefined; at = parents.get(at)) stack.push(nameOf(nodes.get(at)));
    stacks.set(id, stack);
  }
  return stacks.get(id);
}

// Each frame: its milliseconds, and the milliseconds spent inside each function during it.
const frames = [];
let current = null;
let pending = [];
const addTo = (frame, stack, milliseconds) => {
  frame.milliseconds += milliseconds;
  for (const name of new Set(stack)) frame.inside.set(name, (frame.inside.get(name) ?? 0) + milliseconds);
};
profile.samples.forEach((id, index) => {
  const milliseconds = (profile.timeDeltas[index + 1] ?? 0) / 1000;
  const stack = stackOf(id);
  if (stack.some((name) => name.includes(FRAME))) {
    if (!current) frames.push((current = { milliseconds: 0, inside: new Map() }));
    for (const interruption of pending) addTo(current, ...interruption);
    pending = [];
    addTo(current, stack, milliseconds);
  } else if (current && INTERRUPTIONS.has(stack[0])) {
    pending.push([stack, milliseconds]);
  } else {
    current = null;
    pending = [];
  }
});

// Calls in which the game made no frame take a few samples at most, and are left out of the average.
const made = frames.filter((frame) => frame.milliseconds >= 0.5);
if (made.length === 0) {
  console.error(
    `${file} has no frame of the game: no sample is inside ${FRAME}. Was the site linked with --profiling-funcs?`,
  );
  process.exit(1);
}
const average = new Map();
for (const frame of made)
  for (const [name, milliseconds] of frame.inside)
    average.set(name, (average.get(name) ?? 0) + milliseconds / made.length);

const mean = made.reduce((sum, frame) => sum + frame.milliseconds, 0) / made.length;
const sorted = [...made].sort((a, b) => a.milliseconds - b.milliseconds);
const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))].milliseconds;
console.log(`${made.length} frames in ${file}: median ${at(0.5).toFixed(1)} ms, 99th percentile ${at(0.99).toFixed(1)} ms`);

for (const frame of sorted.slice(-Number(frameCount)).reverse()) {
  console.log(`\n${frame.milliseconds.toFixed(1)} ms`);
  // What wraps the whole frame (the callback and the glue around it) says nothing of why it was slow.
  const whole = frame.milliseconds - mean;
  const excess = [...frame.inside]
    .map(([name, milliseconds]) => [name, milliseconds - (average.get(name) ?? 0), milliseconds])
    .filter(([name, extra]) => !name.includes(FRAME) && extra < 0.9 * whole)
    .sort((a, b) => b[1] - a[1])
    .slice(0, Number(rowCount));
  for (const [name, extra, milliseconds] of excess)
    console.log(`  +${extra.toFixed(1).padStart(5)} (${milliseconds.toFixed(1).padStart(5)}) ms  ${name.slice(0, 110)}`);
}
