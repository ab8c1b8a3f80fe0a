// A folder served on 127.0.0.1 at a free port under SitePath, as any static server
// would, with a log of every request: what was asked, when, and how many bytes went.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// The page must work from any path of a server.
export const SitePath = '/games/kelvoru/';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

function fileFor(folder, urlPath) {
  if (!urlPath.startsWith(SitePath)) return null;
  const rel = decodeURIComponent(urlPath.slice(SitePath.length)) || 'index.html';
  const file = path.resolve(folder, rel);
  if (!file.startsWith(path.resolve(folder) + path.sep)) return null;
  return fs.existsSync(file) && fs.statSync(file).isFile() ? { rel, file } : null;
}

export async function serveFolder(folder) {
  const requests = [];
  const server = http.createServer((req, res) => {
    const urlPath = req.url.split('?')[0];
    const found = fileFor(folder, urlPath);
    const entry = { path: found ? found.rel : urlPath, at: performance.timeOrigin + performance.now() };
    requests.push(entry);
    if (!found) {
      entry.status = 404;
      entry.bytes = 0;
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(found.file);
    entry.status = 200;
    entry.bytes = body.length;
    entry.file = found.file;
    res.writeHead(200, {
      'Content-Type': Types[path.extname(found.file)] || 'application/octet-stream',
      'Content-Length': body.length,
    });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${SitePath}`,
    requests,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
