// Starts a program of the site in its page's canvas and tells in German how
// far loading has come or why the program cannot run here. Where the page is
// smaller than the program's window, as on a tablet held upright, the page
// asks for a layout as large as the window, which the tablet shows zoomed
// out; Qt then draws at the zoomed-out resolution.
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

// Where the page is smaller than width x height CSS pixels: a layout at
// least that wide, and tall enough for height at the page's proportions.
function fitLayout(width, height) {
  const pageWidth = window.innerWidth;
  const pageHeight = window.innerHeight;
  if (pageWidth >= width && pageHeight >= height) return;
  const layoutWidth = Math.ceil(Math.max(width, height * pageWidth / pageHeight));
  document.querySelector("meta[name=viewport]").content = "width=" + layoutWidth;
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

  fitLayout(width, height);
  screen.hidden = false;
  say(kLoadingTexts.Downloading);
  window.qtLoader = QtLoader({
    canvasElements: [screen],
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
  // A failure while starting that the loader does not report itself.
  window.addEventListener("unhandledrejection", (event) => {
    if (window.qtLoader.status !== "Running") {
      fail("Das Programm ließ sich nicht starten (" + event.reason + "). Bitte laden Sie die Seite neu.");
    }
  });
  window.qtLoader.loadEmscriptenModule(name);
}
