// The core in its worker (start.js starts the first one): one run at a time,
// and a new run supersedes one still in progress. The worker is then ended
// and another takes its place, so that the new run need not wait for the
// old one, whose result is never delivered.

const SUPERSEDED = Symbol('superseded');

export class Calculation {
  constructor(starting) {
    this.starting = starting || window.startCoreWorker();
    this.ready = this.starting.ready;
    this.reach = this.starting.reach; // the largest reachable magnitude, once the core has it
    this.pending = null; // {id, resolve, posted}
    this.nextId = 1;
    this.warmed = null; // called with the warm-up run's result, when it comes
    if (this.starting.worker) this.listen(this.starting.worker);
    this.warmUpWhenIdle();
  }

  // Once the core is ready and no press waits for it, its worker makes a
  // first run of its own, so that the reader's first press runs as fast as
  // the ones after it.
  warmUpWhenIdle() {
    const { worker, ready } = this.starting;
    ready.then(
      () => {
        if (!this.pending && this.starting.worker === worker) worker.postMessage({ kind: 'warm-up' });
      },
      () => {},
    );
  }

  listen(worker) {
    worker.addEventListener('message', (event) => {
      const message = event.data;
      if (message.kind === 'warmed' && this.warmed) this.warmed(message.result);
      if (message.kind !== 'result' || !this.pending || message.id !== this.pending.id) return;
      const { resolve } = this.pending;
      this.pending = null;
      resolve(message.result);
    });
  }

  // Resolves to core.run's result, or to Calculation.SUPERSEDED when a later
  // run took its place first.
  run(target, tolerance, separator) {
    return this.post({ target, tolerance, separator });
  }

  // The same for a run by pattern, "P:Q" (core.runPattern's result).
  runPattern(pattern) {
    return this.post({ pattern });
  }

  async post(request) {
    if (this.pending) this.supersede();
    const id = this.nextId++;
    const result = new Promise((resolve) => {
      this.pending = { id, resolve, posted: false };
    });
    await this.ready;
    if (this.pending && this.pending.id === id) {
      this.pending.posted = true;
      this.starting.worker.postMessage({ id, ...request });
    }
    return result;
  }

  // A run the worker has not been given yet is merely dropped; one it has is
  // ended with the worker.
  supersede() {
    const { resolve, posted } = this.pending;
    this.pending = null;
    resolve(SUPERSEDED);
    if (!posted) return;
    this.starting.worker.terminate();
    this.starting = window.startCoreWorker();
    this.ready = this.starting.ready;
    this.listen(this.starting.worker);
    this.warmUpWhenIdle();
  }
}

Calculation.SUPERSEDED = SUPERSEDED;
