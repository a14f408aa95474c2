// The notice of a new version of the site: once the service worker of a new
// version has fetched every file (and waits, see sw.js), the notice shows,
// with a button that lets the new version take over and loads the page
// again in it; the address keeps the run, which is pressed again. The
// notice is a view handed in (view.js createTheNewVersionNotice):
// show(open) shows it with its button, whose click calls open;
// opening() keeps the button from being pressed twice. Its words are the
// page's texts (newVersion, newVersionReload).

// Watches the page's registration for a new version. `workers` is the
// browser's service worker container, `reloadThePage` loads the page again.
// Each registration is watched once, however often it is handed in.
const watched = new WeakSet();

export function offerNewVersions(registration, notice, workers, reloadThePage) {
  if (watched.has(registration)) return;
  watched.add(registration);
  let asked = false;
  const offer = (worker) => {
    // A worker installed while no worker controls the page is the first one, not a new version.
    if (!workers.controller) return;
    notice.show(() => {
      asked = true;
      notice.opening();
      worker.postMessage({ kind: 'take-over' });
    });
  };
  const follow = (worker) => {
    if (worker.state === 'installed') offer(worker);
    else worker.addEventListener('statechange', () => worker.state === 'installed' && offer(worker));
  };
  if (registration.waiting) offer(registration.waiting);
  if (registration.installing) follow(registration.installing);
  registration.addEventListener('updatefound', () => registration.installing && follow(registration.installing));
  // The new version in control: the page loads again in it when asked to.
  // Taken over without asking (another page of the site opened), this
  // page stays of the old version, and the notice says there is a new one.
  let controlled = Boolean(workers.controller);
  workers.addEventListener('controllerchange', () => {
    if (!controlled)
      controlled = true; // the first version, now in control
    else if (asked) reloadThePage();
    else notice.show(reloadThePage);
  });
}
