// Reads a CPU profile that Chromium wrote, for the tools that sum it up.

import { readFileSync } from "node:fs";

// The profile, its nodes by id, and each node's parent by id.
export function readProfile(file) {
  const profile = JSON.parse(readFileSync(file, "utf8"));
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const parents = new Map();
  for (const node of profile.nodes) for (const child of node.children ?? []) parents.set(child, node.id);
  return { profile, nodes, parents };
}

export function nameOf({ callFrame: { functionName, url, lineNumber } }) {
  return functionName || `(anonymous ${url.split("/").pop()}:${lineNumber + 1})`;
}
