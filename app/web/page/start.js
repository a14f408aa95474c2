// Starts loading the core as soon as the page's head is read, before the page
// is laid out and painted; page.js takes the promise when it runs.
'use strict';
window.coreLoading = RearrangeCore.load({});
