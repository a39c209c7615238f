// The page's requests against a loopback server, in Node's own fetch, which is the browser's.

import assert from "node:assert/strict";
import { once } from "node:events";
import { createServer } from "node:http";
import { test } from "node:test";
import { Network } from "../../src/hosts/web/page/network.js";

async function serve(answer) {
  const server = createServer(answer);
  await once(server.listen(0, "127.0.0.1"), "listening");
  return server;
}

async function finished(request) {
  while (!request.isDone) await new Promise((resolve) => setTimeout(resolve, 5));
  return request;
}

test("a server's own wait is read in seconds or as a date, and a body past 32 MB is given up", async (t) => {
  const inTwoMinutes = new Date(Date.now() + 120_000).toUTCString();
  const waits = { "/seconds": "120", "/date": inTwoMinutes, "/nonsense": "soon" };
  const server = await serve((request, response) => {
    if (request.url !== "/endless") {
      response.writeHead(429, { "Retry-After": waits[request.url] }).end("Too many requests");
      return;
    }
    response.writeHead(200);
    const block = Buffer.alloc(1 << 16, "[");
    const more = () => {
      while (response.write(block));
    };
    response.on("drain", more);
    more();
  });
  t.after(() => server.close());
  server.on("connection", (socket) => t.after(() => socket.destroy()));
  const network = new Network();
  const at = (path) => `http://127.0.0.1:${server.address().port}${path}`;

  const bySeconds = await finished(network.get(at("/seconds"), 10));
  assert.equal(bySeconds.status, 429);
  assert.equal(bySeconds.retryAfter, 120);
  const byDate = await finished(network.get(at("/date"), 10));
  assert.ok(byDate.retryAfter > 100 && byDate.retryAfter <= 120, `${byDate.retryAfter}`);
  assert.equal((await finished(network.get(at("/nonsense"), 10))).retryAfter, -1);

  const endless = await finished(network.get(at("/endless"), 30));
  assert.equal(endless.error, "The answer is too large");
  assert.ok(endless.isTooLarge);
});
