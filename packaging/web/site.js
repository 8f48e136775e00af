// Starts a program of the site in its page's canvas, scaled down where the
// page is smaller than the program's window, and tells in German how far
// loading has come or why the program cannot run here.
"use strict";

const kLoadingTexts = {
  "Downloading": "Das Programm wird geladen …",
  "Compiling": "Das Programm wird für diesen Browser übersetzt …",
  "Downloading/Compiling": "Das Programm wird geladen und übersetzt …",
};
const kNoWebAssembly = "Dieser Browser kann kein WebAssembly ausführen, das das Programm braucht. " +
  "Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari) " +
  "oder nehmen Sie das Programm für den Rechner.";
const kNoWebGL = "Dieser Browser zeichnet kein WebGL, mit dem das Programm sein Fenster zeichnet, " +
  "oder es ist ausgeschaltet. Bitte schalten Sie in den Einstellungen des Browsers WebGL " +
  "(die Hardwarebeschleunigung) ein oder nehmen Sie einen anderen Browser.";

function canRunWebAssembly() {
  return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
}

function canDrawWebGL() {
  try {
    const canvas = document.createElement("canvas");
    return !!(window.WebGLRenderingContext &&
      (canvas.getContext("webgl") || canvas.getContext("experimental-webgl")));
  } catch (error) {
    return false;
  }
}

// The factor that fits a window of width x height CSS pixels into the page:
// 1 where it fits as it is.
function windowScale(width, height) {
  return Math.min(1, window.innerWidth / width, window.innerHeight / height);
}

function startProgram(name, width, height) {
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const screen = document.getElementById("screen");
  const say = (text) => { progress.textContent = text; };
  const fail = (text) => {
    screen.hidden = true;
    loading.hidden = false;
    loading.classList.add("failed");
    say(text);
  };
  if (!canRunWebAssembly()) return fail(kNoWebAssembly);
  if (!canDrawWebGL()) return fail(kNoWebGL);

  const scale = windowScale(width, height);
  screen.hidden = false;
  say(kLoadingTexts.Downloading);
  window.qtLoader = QtLoader({
    canvasElements: [screen],
    environment: scale < 1 ? { QT_SCALE_FACTOR: scale.toFixed(4) } : {},
    showLoader: (state) => say(kLoadingTexts[state] || kLoadingTexts.Downloading),
    showCanvas: () => {
      loading.hidden = true;
      screen.focus();
      return screen;
    },
    showError: (text) => fail("Das Programm ließ sich nicht laden (" + text + "). " +
      "Bitte laden Sie die Seite neu."),
    showExit: (crashed) => fail(crashed
      ? "Das Programm ist unerwartet beendet worden. Laden Sie die Seite neu, um es wieder zu starten."
      : "Das Programm ist beendet. Laden Sie die Seite neu, um es wieder zu starten."),
  });
  window.qtLoader.loadEmscriptenModule(name);
}
