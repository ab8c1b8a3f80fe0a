// The folder of the hand-written same-screen page: the page, the game's picture files
// as they are in assets/, and the site's font files and tab icon.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const assets = path.join(here, '..', '..', 'assets');
const Pictures = ['background.jpg', 'face0.ico', 'face1.ico', 'face2.ico', 'face3.ico',
                  'player.ico', 'computer.ico', 'minimise.bmp', 'close.bmp'];
const Fonts = ['KelvoruComicNeue-Regular.woff2', 'KelvoruComicNeue-Bold.woff2',
               'KelvoruSans-Bold.woff2', 'KelvoruSerif-Bold.woff2'];

// A new folder; the caller removes it.
export function sameScreenSite(site) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvoru-same-screen-'));
  for (const dir of ['pictures', 'fonts', 'icons']) fs.mkdirSync(path.join(folder, dir));
  fs.copyFileSync(path.join(here, 'same_screen.html'), path.join(folder, 'index.html'));
  for (const name of Pictures) fs.copyFileSync(path.join(assets, name), path.join(folder, 'pictures', name));
  for (const name of Fonts) fs.copyFileSync(path.join(site, 'fonts', name), path.join(folder, 'fonts', name));
  fs.copyFileSync(path.join(site, 'icons', 'kelvoru-32.png'), path.join(folder, 'icons', 'kelvoru-32.png'));
  return folder;
}
