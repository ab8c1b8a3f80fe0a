// Markdown tables, and the figures' units.

export const ms = (v) => (Number.isFinite(v) ? `${v < 20 ? v.toFixed(1) : Math.round(v)} ms` : '—');
export const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
export const ratio = (mine, theirs) =>
  Number.isFinite(mine) && Number.isFinite(theirs) && theirs > 0 ? `${(mine / theirs).toFixed(2)} ×` : '';

export function table(header, rows) {
  const line = (cells) => `| ${cells.join(' | ')} |`;
  return [line(header), line(header.map(() => '---')), ...rows.map(line)].join('\n');
}
