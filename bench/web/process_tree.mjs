// The CPU of a browser's processes, from /proc: a process and all its descendants.
// Over a span the CPU is summed from each thread's scheduler statistics, in ns: the
// processes' own times come in ticks of 10 ms, as coarse as a quiet page's whole
// difference from another over 20 s.
import fs from 'node:fs';

function read(path) {
  try {
    return fs.readFileSync(path, 'utf8');
  } catch {
    return null;  // the process ended meanwhile
  }
}

// Each thread of the process: its id and its time on a CPU so far, in ns.
function threadTimes(pid) {
  const times = new Map();
  let tids;
  try {
    tids = fs.readdirSync(`/proc/${pid}/task`);
  } catch {
    return times;
  }
  for (const tid of tids) {
    const schedstat = read(`/proc/${pid}/task/${tid}/schedstat`);
    if (schedstat !== null) times.set(`${pid}/${tid}`, Number(schedstat.split(' ')[0]));
  }
  return times;
}

function allProcesses() {
  const found = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = read(`/proc/${name}/stat`);
    if (stat === null) continue;
    // The fields after the command name, which is in parentheses and may hold spaces.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    found.set(Number(name), {
      pid: Number(name),
      ppid: Number(fields[1]),
      name: (read(`/proc/${name}/comm`) || '').trim(),
      // Both browsers write their children's command lines again as one string.
      args: (read(`/proc/${name}/cmdline`) || '').split(/[\0 ]/).filter(Boolean),
    });
  }
  return found;
}

// The process rootPid and its descendants, each with its threads' CPU so far.
export function processTree(rootPid) {
  const all = allProcesses();
  const children = new Map();
  for (const p of all.values()) {
    if (!children.has(p.ppid)) children.set(p.ppid, []);
    children.get(p.ppid).push(p);
  }
  const tree = [];
  const todo = all.has(rootPid) ? [all.get(rootPid)] : [];
  while (todo.length) {
    const p = todo.pop();
    p.threads = threadTimes(p.pid);
    tree.push(p);
    todo.push(...(children.get(p.pid) || []));
  }
  return tree;
}

// The CPU the processes' threads used between two readings, in ms: a thread started
// meanwhile counts whole, and one that ended meanwhile only up to the first reading.
export function treeCpuMsBetween(before, after) {
  const start = new Map();
  for (const p of before) for (const [tid, ns] of p.threads) start.set(tid, ns);
  let ns = 0;
  for (const p of after) for (const [tid, now] of p.threads) ns += now - (start.get(tid) ?? 0);
  return ns / 1e6;
}

// Of the processes of `before` still in `after`, those `isPage` accepts, the one with
// the most CPU between the two: the process that ran the page.
export function busiestProcess(before, after, isPage) {
  const start = new Map(before.map((p) => [p.pid, p]));
  let best = null;
  for (const p of after) {
    if (!isPage(p) || !start.has(p.pid)) continue;
    const ms = treeCpuMsBetween([start.get(p.pid)], [p]);
    if (!best || ms > best.ms) best = { pid: p.pid, name: p.name, ms };
  }
  return best;
}
