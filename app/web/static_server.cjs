// A small static file server for the site folder: the page's tests, its bench
// and scripts/serve-web.sh use it. Serves on 127.0.0.1 only, files below the
// root only, with the content types the page needs (application/wasm for the
// core). With gzip on it compresses what a browser accepts compressed and
// records what each response put on the wire.
//
//   node app/web/static_server.cjs SITE_DIR [PORT]   serves until stopped
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.cjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

function contentTypeOf(file) {
  return CONTENT_TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

// The file a request path names, or null when it would leave the root.
function fileFor(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath);
  } catch {
    return null; // a malformed escape names no file
  }
  const relative = decoded.endsWith('/') ? decoded + 'index.html' : decoded;
  const file = path.resolve(root, '.' + relative);
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// Options: root (folder), port (0 for any free one), gzip (compress what the
// client accepts compressed), routes ({'/path': {type, body}} served from
// memory before the folder). Resolves to {url, log, close()}; log holds one
// {path, query, status, bytes, time} per response, bytes as sent.
function startServer({ root, port = 0, gzip = false, routes = {} }) {
  const folder = path.resolve(root);
  const log = [];
  const compressed = new Map(); // gzip forms by the digest of the body, made once each
  const gzipped = (body) => {
    const key = crypto.createHash('sha256').update(body).digest('hex');
    if (!compressed.has(key)) compressed.set(key, zlib.gzipSync(body, { level: 9 }));
    return compressed.get(key);
  };
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, 'http://127.0.0.1');
    const requestPath = address.pathname;
    const send = (status, type, body) => {
      const compress = gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
      const bytes = compress ? gzipped(body) : body;
      const headers = { 'Content-Type': type, 'Content-Length': bytes.length, 'Cache-Control': 'no-cache' };
      if (compress) headers['Content-Encoding'] = 'gzip';
      response.writeHead(status, headers);
      response.end(request.method === 'HEAD' ? undefined : bytes);
      log.push({ path: requestPath, query: address.search, status, bytes: bytes.length, time: Date.now() });
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      send(405, 'text/plain; charset=utf-8', Buffer.from('method not allowed\n'));
      return;
    }
    const route = routes[requestPath];
    if (route) {
      send(200, route.type, Buffer.from(route.body));
      return;
    }
    const file = fileFor(folder, requestPath);
    fs.readFile(file || '', (error, body) => {
      if (!file || error) send(404, 'text/plain; charset=utf-8', Buffer.from('not found\n'));
      else send(200, contentTypeOf(file), body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const url = 'http://127.0.0.1:' + server.address().port + '/';
      resolve({
        url,
        log,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
      });
    });
  });
}

module.exports = { startServer };

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    process.stderr.write('usage: node app/web/static_server.cjs SITE_DIR [PORT]\n');
    process.exit(2);
  }
  startServer({ root, port: port === undefined ? 8000 : Number(port), gzip: true }).then(
    ({ url }) => process.stdout.write('Serving ' + path.resolve(root) + ' on ' + url + ' (Ctrl+C stops)\n'),
    (error) => {
      process.stderr.write('static_server.cjs: ' + error.message + '\n');
      process.exit(1);
    },
  );
}
