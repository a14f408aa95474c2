// Writes the site's file list and version into its service worker:
//   node app/web/stamp_service_worker.cjs SITE_DIR
// The version is a digest of every file kept and of sw.js as written (not
// stamped yet; stamping twice is refused), so that any change of the site
// makes a new sw.js, which the browser installs in place of the old one.
// Kept: every file but sw.js itself, the licences, and the fonts a browser
// that reads WOFF2 never asks for (.woff, .ttf); "./" stands for the page.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

function filesBelow(root, folder = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(root, folder), { withFileTypes: true })) {
    const relative = folder ? folder + '/' + entry.name : entry.name;
    if (entry.isDirectory()) files.push(...filesBelow(root, relative));
    else files.push(relative);
  }
  return files;
}

function isKept(file) {
  return file !== 'sw.js' && !/(^|\/)LICENSE$/.test(file) && !/\.(woff|ttf)$/.test(file);
}

function stamp(site) {
  const files = filesBelow(site).filter(isKept).sort();
  const worker = path.join(site, 'sw.js');
  const source = fs.readFileSync(worker, 'utf8');
  const digest = crypto.createHash('sha256').update(source);
  for (const file of files) digest.update(file + '\0').update(fs.readFileSync(path.join(site, file)));
  const version = digest.digest('hex').slice(0, 16);
  const stamped = source
    .replace(/^const VERSION = .*;$/m, 'const VERSION = ' + JSON.stringify(version) + ';')
    .replace(/^const FILES = .*;$/m, 'const FILES = ' + JSON.stringify(['./', ...files]) + ';');
  if (!/^const VERSION = 'unstamped';$/m.test(source))
    throw new Error('sw.js is stamped already, or has no VERSION line');
  if (stamped === source) throw new Error('sw.js has no FILES line to stamp');
  fs.writeFileSync(worker, stamped);
  return { version, files: files.length };
}

module.exports = { stamp };

if (require.main === module) {
  const site = process.argv[2];
  if (!site) {
    process.stderr.write('usage: node app/web/stamp_service_worker.cjs SITE_DIR\n');
    process.exit(2);
  }
  const { version, files } = stamp(path.resolve(site));
  process.stdout.write('sw.js: version ' + version + ', ' + files + ' files kept for offline use\n');
}
