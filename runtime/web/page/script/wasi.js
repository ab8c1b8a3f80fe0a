// @ts-check
// The little of WASI the C library calls: its output goes to the console; it has no
// files.

/** @param {() => WebAssembly.Memory} memoryOf @param {(ptr: number, len: number) => string} cString */
export function wasiImports(memoryOf, cString) {
  return {
    /** @param {number} fd @param {number} iovs @param {number} count @param {number} written */
    fd_write(fd, iovs, count, written) {
      const view = new DataView(memoryOf().buffer);
      let text = '', total = 0;
      for (let i = 0; i < count; ++i) {
        const ptr = view.getUint32(iovs + 8 * i, true);
        const len = view.getUint32(iovs + 8 * i + 4, true);
        text += cString(ptr, len);
        total += len;
      }
      view.setUint32(written, total, true);
      console.log(text);
      return 0;
    },
    fd_close() { return 0; },
    fd_seek() { return 8; },  // EBADF
  };
}
