// The files a session fetched, from the server's log: each with its bytes as served
// and as gzip -9 would send them, when it was first asked for, in ms from the page's
// navigation start, and how often in all and before the first drawing (a file the
// service worker keeps is asked for again after it).
import fs from 'node:fs';
import zlib from 'node:zlib';

export function fetchedFiles(requests, timeOrigin, firstShownMs) {
  const byPath = new Map();
  for (const r of requests) {
    const atMs = r.at - timeOrigin;
    const seen = byPath.get(r.name ?? r.path);
    if (seen) {
      seen.times++;
      if (atMs <= firstShownMs) seen.timesBefore++;
      continue;
    }
    const gzipBytes = r.file ? zlib.gzipSync(fs.readFileSync(r.file), { level: 9 }).length : 0;
    byPath.set(r.name ?? r.path, {
      path: r.name ?? r.path, status: r.status, bytes: r.bytes, gzipBytes, atMs, times: 1,
      timesBefore: atMs > firstShownMs ? 0 : 1, afterFirstDrawing: atMs > firstShownMs,
    });
  }
  const files = [...byPath.values()].sort((a, b) => a.atMs - b.atMs);
  return {
    files,
    bytes: files.reduce((sum, f) => sum + f.bytes * f.times, 0),
    gzipBytes: files.reduce((sum, f) => sum + f.gzipBytes * f.times, 0),
  };
}
