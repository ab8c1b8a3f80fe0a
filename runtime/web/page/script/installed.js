// @ts-check
// The page as an installed app: its manifest, and its files kept for a start with no
// network. Both wait until the window shows, so that neither holds up the first drawing.

// Chromium fetches the manifest and its icon as soon as it is named, which on a slow link
// would share it with the first drawing's files.
export function nameManifest() {
  if (document.querySelector('link[rel=manifest]')) return;
  const link = document.createElement('link');
  link.rel = 'manifest';
  link.href = 'manifest.webmanifest';
  document.head.appendChild(link);
}

let keeping = false;
export function keepForOffline() {
  if (keeping || !('serviceWorker' in navigator)) return;
  keeping = true;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(`Kelvoru: без сети игра не запустится: ${error.message}`);
  });
}
