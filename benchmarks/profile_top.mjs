// Sums up a profile that Chromium took of the game's frames: where the time went by kind of work, and the
// functions that took the most of it, by their own time and by the time spent inside them.
//
//   node benchmarks/profile_top.mjs PROFILE.cpuprofile [COUNT] [--within FUNCTION]
//
// With --within, only the time inside that function counts: OnAnimationFrame is the game's whole frame.
// The program's functions keep their names only in a site linked with --profiling-funcs.

import { nameOf, readProfile } from "./cpu_profile.mjs";

const [file, count = "25", option, within] = process.argv.slice(2);
if (option && option !== "--within") throw new Error(`${option} is not --within`);
const { profile, nodes, parents } = readProfile(file);

// The program, the page's calls into WebGL, the glue between them, and what the browser does on its own.
function kindOf({ callFrame: { functionName, url } }) {
  if (url.startsWith("wasm://")) return "the program (WebAssembly)";
  if (functionName === "(garbage collector)") return "collecting garbage";
  if (functionName.startsWith("(")) return `the browser ${functionName}`;
  if (!url) return "the browser's own functions (WebGL and others)";
  return "JavaScript: the glue and the page";
}

const own = new Map();
const inside = new Map();
const kinds = new Map();
let busy = 0;
const add = (map, key, milliseconds) => map.set(key, (map.get(key) ?? 0) + milliseconds);

profile.samples.forEach((id, index) => {
  const node = nodes.get(id);
  if (node.callFrame.functionName === "(idle)") return;
  const stack = [];
  for (let at = id; at !== undefined; at = parents.get(at)) stack.push(nameOf(nodes.get(at)));
  if (within && !stack.some((name) => name.includes(within))) return;
  // A sample's time is the gap to the next one.
  const milliseconds = (profile.timeDeltas[index + 1] ?? 0) / 1000;
  busy += milliseconds;
  add(own, nameOf(node), milliseconds);
  add(kinds, kindOf(node), milliseconds);
  for (const name of new Set(stack)) add(inside, name, milliseconds);
});

function show(title, map, rows) {
  console.log(`\n${title}`);
  for (const [name, milliseconds] of [...map].sort((a, b) => b[1] - a[1]).slice(0, rows)) {
    const share = `${((100 * milliseconds) / busy).toFixed(1)}%`;
    console.log(`${share.padStart(7)} ${milliseconds.toFixed(0).padStart(7)} ms  ${name.slice(0, 100)}`);
  }
}

console.log(`${busy.toFixed(0)} ms of work in ${file}${within ? ` inside ${within}` : ""}`);
show("By kind", kinds, kinds.size);
show("By own time", own, Number(count));
show("By time inside", inside, Number(count));
