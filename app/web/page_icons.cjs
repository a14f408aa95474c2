// Renders the page's icon, icon.svg, into the PNG files that installing the
// page asks for, with rsvg-convert (Debian package librsvg2-bin), as the
// desktop icons are made:
//   node app/web/page_icons.cjs SITE_DIR
// icon-192.png and icon-512.png are the drawing as it is (its rounded tile
// on a clear ground); icon-maskable-512.png and apple-touch-icon.png (180
// pixels) are the drawing made for a mask: the tile's colour to every edge
// and the picture on it shrunk into the middle four fifths, where any mask a
// launcher cuts leaves it whole; iOS rounds the corners of an opaque square
// itself.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SAFE_PART = 0.8; // of the side, the circle every mask keeps
const round = (value) => Number(value.toFixed(4));

// The drawing for a mask: the first <rect/> of icon.svg is its tile, which
// becomes the whole square; everything after it is drawn shrunk about the
// middle.
function maskableDrawing(svg) {
  const viewBox = /viewBox="\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*"/.exec(svg);
  const tile = /<rect\b[^>]*\bfill="([^"]+)"[^>]*\/>/.exec(svg);
  const end = svg.lastIndexOf('</svg>');
  if (!viewBox || !tile || end < 0) throw new Error('icon.svg: expected a viewBox from 0 0 and a <rect/> tile first');
  const [width, height] = [Number(viewBox[1]), Number(viewBox[2])];
  const openingEnd = svg.indexOf('>', svg.indexOf('<svg')) + 1;
  const picture = svg.slice(tile.index + tile[0].length, end);
  const shrink = `translate(${round((width * (1 - SAFE_PART)) / 2)} ${round((height * (1 - SAFE_PART)) / 2)}) scale(${SAFE_PART})`;
  return (
    svg.slice(0, openingEnd) +
    `\n  <rect width="${width}" height="${height}" fill="${tile[1]}"/>` +
    `\n  <g transform="${shrink}">${picture}</g>\n</svg>\n`
  );
}

function render(drawing, size, out) {
  execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--output', out, drawing]);
}

function makeIcons(site) {
  const drawing = path.join(site, 'icon.svg');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'riemann-icons-'));
  try {
    const maskable = path.join(folder, 'icon-maskable.svg');
    fs.writeFileSync(maskable, maskableDrawing(fs.readFileSync(drawing, 'utf8')));
    const made = [
      [drawing, 192, 'icon-192.png'],
      [drawing, 512, 'icon-512.png'],
      [maskable, 512, 'icon-maskable-512.png'],
      [maskable, 180, 'apple-touch-icon.png'],
    ];
    for (const [from, size, name] of made) render(from, size, path.join(site, name));
    return made.map(([, , name]) => name);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

module.exports = { makeIcons, maskableDrawing };

if (require.main === module) {
  const site = process.argv[2];
  if (!site) {
    process.stderr.write('usage: node app/web/page_icons.cjs SITE_DIR\n');
    process.exit(2);
  }
  process.stdout.write('icons: ' + makeIcons(path.resolve(site)).join(' ') + '\n');
}
