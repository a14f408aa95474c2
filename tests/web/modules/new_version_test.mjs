// When the notice of a new version shows and what its button does, with a
// registration, its workers and the notice as plain stand-ins.
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { offerNewVersions } from '../../../app/web/page/new_version.js';

class FakeWorker extends EventTarget {
  constructor(state) {
    super();
    this.state = state;
    this.messages = [];
  }
  postMessage(message) {
    this.messages.push(message);
  }
  becomes(state) {
    this.state = state;
    this.dispatchEvent(new Event('statechange'));
  }
}

// The page's side: its registration, the container of its workers (with the
// worker in control, if any), the notice and the reloads asked for.
function aPage({ controlled, waiting = null, installing = null }) {
  const registration = Object.assign(new EventTarget(), { waiting, installing });
  const workers = Object.assign(new EventTarget(), { controller: controlled ? new FakeWorker('activated') : null });
  // What the notice was told: how often it was shown, with which click, and
  // whether its button waits for the new version.
  const notice = { shown: 0, open: null, opening: false };
  const seen = { reloads: 0 };
  const view = {
    show(open) {
      ++notice.shown;
      notice.open = open;
      notice.opening = false;
    },
    opening: () => {
      notice.opening = true;
    },
  };
  const watch = () => offerNewVersions(registration, view, workers, () => ++seen.reloads);
  const takeOver = () => workers.dispatchEvent(new Event('controllerchange'));
  return { registration, workers, notice, seen, watch, takeOver };
}

test('a new version is offered once it waits, and its button lets it take over and loads it', async (t) => {
  await t.test('a worker already waiting: the notice, the take-over asked for, then the reload', () => {
    const waiting = new FakeWorker('installed');
    const page = aPage({ controlled: true, waiting });
    page.watch();
    assert.equal(page.notice.shown, 1);
    assert.equal(page.seen.reloads, 0, 'nothing reloads before the button is pressed');
    page.notice.open();
    assert.equal(page.notice.opening, true, 'the button is not pressed twice');
    assert.deepEqual(waiting.messages, [{ kind: 'take-over' }]);
    page.takeOver();
    assert.equal(page.seen.reloads, 1);
  });

  await t.test('a worker installing, then found later: offered once installed, not before', () => {
    const installing = new FakeWorker('installing');
    const page = aPage({ controlled: true, installing });
    page.watch();
    assert.equal(page.notice.shown, 0);
    installing.becomes('installed');
    assert.equal(page.notice.shown, 1);
    const later = new FakeWorker('installing');
    page.registration.installing = later;
    page.registration.dispatchEvent(new Event('updatefound'));
    later.becomes('installed');
    assert.equal(page.notice.shown, 2);
    page.notice.open();
    assert.deepEqual(later.messages, [{ kind: 'take-over' }]);
    assert.deepEqual(installing.messages, []);
  });

  await t.test('the first version of a page no worker controls is no new version', () => {
    const installing = new FakeWorker('installing');
    const page = aPage({ controlled: false, installing });
    page.watch();
    installing.becomes('installed');
    page.takeOver(); // the first version now in control
    assert.equal(page.notice.shown, 0);
    assert.equal(page.seen.reloads, 0);
  });

  await t.test('taken over without asking: the page stays, and the notice offers the reload', () => {
    const page = aPage({ controlled: true });
    page.watch();
    page.takeOver();
    assert.equal(page.seen.reloads, 0, 'a page is not reloaded under the reader unasked');
    assert.equal(page.notice.shown, 1);
    page.notice.open();
    assert.equal(page.seen.reloads, 1);
  });

  await t.test('a registration handed in twice is watched once', () => {
    const page = aPage({ controlled: true, waiting: new FakeWorker('installed') });
    page.watch();
    page.watch();
    assert.equal(page.notice.shown, 1);
    page.notice.open();
    page.takeOver();
    assert.equal(page.seen.reloads, 1);
  });
});
