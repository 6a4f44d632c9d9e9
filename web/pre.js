// Runs before the game starts: the saved preferences live in the browser's own storage (IndexedDB),
// mounted where the game keeps its preferences file, and are read back before main runs.
var PLAYHOUSE_SAVE_FOLDER = '/saved';

Module['arguments'] = Module['arguments'] || ['--assets', '/assets', '--prefs', PLAYHOUSE_SAVE_FOLDER + '/preferences.txt'];

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(PLAYHOUSE_SAVE_FOLDER);
  FS.mount(IDBFS, {}, PLAYHOUSE_SAVE_FOLDER);
  addRunDependency('playhouse-saved');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Playhouse: saved preferences could not be read: ' + error);
    removeRunDependency('playhouse-saved');
  });
});

// The game writes its preferences file when a value changes; the file is copied into the
// browser's storage shortly after, and at once when the page is hidden or closed. One copy runs
// at a time; a write during it is copied by the next.
Module['playhouseSaving'] = false;
Module['playhouseSaveAgain'] = false;
Module['playhouseSave'] = function () {
  if (typeof FS === 'undefined' || !FS.syncfs) return;
  if (Module['playhouseSaving']) {
    Module['playhouseSaveAgain'] = true;
    return;
  }
  Module['playhouseSaving'] = true;
  FS.syncfs(false, function (error) {
    Module['playhouseSaving'] = false;
    if (error) console.warn('Playhouse: preferences could not be saved: ' + error);
    if (Module['playhouseSaveAgain']) {
      Module['playhouseSaveAgain'] = false;
      Module['playhouseSave']();
    }
  });
};
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module['playhouseSave']();
});
window.addEventListener('pagehide', function () { Module['playhouseSave'](); });
