// A browser test's checks: each failure is kept, all are printed at the end, and any fails the run.
export const failures = [];

export function check(ok, what) {
  if (!ok) failures.push(what);
}

export function finish(passed) {
  if (failures.length) {
    for (const f of failures) console.error(`FAILED: ${f}`);
    process.exit(1);
  }
  console.log(passed);
}
