// Fetches the program and the assets. Both are stored gzipped, so that any static host sends them small.

async function fetchOwn(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  return response;
}

async function fetchPacked(name, onBytes) {
  const counter = new TransformStream({
    transform(chunk, controller) {
      onBytes(chunk.length);
      controller.enqueue(chunk);
    },
  });
  const { body } = await fetchOwn(name);
  const unpacked = body.pipeThrough(counter).pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

// The assets arrive as one line of JSON with each file's size by its path, then the files end to end.
function splitAssets(bytes) {
  let offset = bytes.indexOf("\n".charCodeAt(0)) + 1;
  const assets = new Map();
  for (const [path, size] of JSON.parse(new TextDecoder().decode(bytes.subarray(0, offset)))) {
    assets.set(path, bytes.subarray(offset, offset + size));
    offset += size;
  }
  return assets;
}

export async function download(onProgress) {
  const release = await (await fetchOwn("release.json")).json();
  let received = 0;
  const count = (bytes) => onProgress((received += bytes) / release.bytes);

  const [loader, program, assets, settings] = await Promise.all([
    import(`./${release.loader}`),
    fetchPacked(release.program, count),
    fetchPacked(release.assets, count),
    fetchOwn("settings.json").then((response) => response.text()),
  ]);
  return { createGame: loader.default, program, assets: splitAssets(assets), settings };
}
