// The painter scenes drawn by the page's own script: the site with the painter scenes'
// module in place of the game's, every scene on one canvas, each checked against its
// reference outside the regions the table lets the browser differ in.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fail, note, openGame } from '../game.mjs';
import { Pixels } from '../pixels.mjs';

export async function painterScenes(options) {
  const scenesDir = process.env.KELVORU_PAINTER_SCENES;
  const scenes = JSON.parse(fs.readFileSync(path.join(scenesDir, 'scenes.json'), 'utf8'));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvoru-scenes-'));
  try {
    const site = path.join(dir, 'site');
    fs.cpSync(options.site ?? process.env.KELVORU_SITE, site, { recursive: true });
    fs.writeFileSync(path.join(site, 'kelvoru.wasm.gz'),
                     zlib.gzipSync(fs.readFileSync(process.env.KELVORU_PAINTER_SCENES_MODULE)));
    await openGame({ ...options, site }, async (game) => {
      const [, , w, h] = await game.window();
      const sheet = await game.shot(0, 0, w, h);
      const faults = [];
      for (const scene of scenes) {
        const [sx, sy] = scene.place;
        const [sw, sh] = scene.size;
        const drawn = sheet.crop(sx, sy, sw, sh);
        const ref = Pixels.fromPng(fs.readFileSync(path.join(scenesDir, `${scene.name}.png`)));
        faults.push(...sceneFaults(scene, drawn, ref).map((f) => `${scene.name}: ${f}`));
      }
      for (const f of faults.slice(0, 30)) note(f);
      if (faults.length) fail(`${faults.length} faults in the painter scenes`);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const inside = ([x, y, w, h], px, py) => x <= px && px < x + w && y <= py && py < y + h;
const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// As sceneFaults in tests/support/painter_scenes.cpp does it for the desktop painters.
function sceneFaults(scene, drawn, ref) {
  const faults = [];
  const [w, h] = scene.size;
  for (const [x, y, color] of scene.pixels) {
    const p = drawn.at(x, y);
    if (!p || !same(p, color)) faults.push(`a pixel the model fixes at ${x},${y}: drawn ${p}`);
  }
  for (const ink of scene.inks) {
    let inArea = 0, outside = 0;
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const p = drawn.at(x, y);
        if (!p || !same(p, ink.color)) continue;
        if (inside(ink.area, x, y)) inArea += 1; else outside += 1;
      }
    }
    if (inArea < ink.atLeast || outside) {
      faults.push(`ink ${ink.color}: ${inArea} pixels inside its area (at least ${ink.atLeast}), ` +
                  `${outside} outside`);
    }
  }
  const beyond = scene.leeways.map(() => 0), total = scene.leeways.map(() => 0);
  let exactBad = 0;
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const a = drawn.at(x, y), b = ref.at(x, y);
      if (!a) {
        faults.push(`the pixel ${x},${y} is out of the page`);
        continue;
      }
      const d = Math.max(...a.map((v, i) => Math.abs(v - b[i])));
      const i = scene.leeways.findIndex((l) => inside(l.area, x, y));
      if (i >= 0) {
        total[i] += 1;
        beyond[i] += d > scene.leeways[i].channelSlack ? 1 : 0;
      } else if (d && ++exactBad <= 5) {
        faults.push(`unlike the reference (${b}) at ${x},${y}: drawn ${a}`);
      }
    }
  }
  if (exactBad > 5) faults.push(`${exactBad} pixels unlike the reference`);
  scene.leeways.forEach((l, i) => {
    note(`${scene.name}: ${beyond[i]} of ${total[i]} pixels beyond ${l.channelSlack} where ${l.why}`);
    if (total[i] && beyond[i] > l.share * total[i]) {
      faults.push(`${beyond[i]} of ${total[i]} pixels beyond ${l.channelSlack} where ${l.why}`);
    }
  });
  return faults;
}
