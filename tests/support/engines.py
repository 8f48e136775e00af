"""The browser engines and the Linux desktop the web tests drive, behind one
interface: open a page at a view size, click or tap at a point of the view,
press keys, read the view back as an image, evaluate a script. Each engine
starts its own processes in a session of their own and ends all of them on
close(), also after a failure.

- Chromium: Debian's chromium, headless, through the DevTools protocol.
- WebKit: Debian's webkit2gtk-driver (WebKitGTK's MiniBrowser, the engine of
  Safari) through W3C WebDriver, on a virtual X display of its own.
- Firefox: Debian's firefox-esr through WebDriver BiDi, on a virtual X
  display of its own (headless, it draws no WebGL here).
- Linux: the native program on a virtual X display, driven with xdotool, for
  the answers that the page must equal.
"""

import base64
import io
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.request

import websocket
from PIL import Image

# Every wait of the tests is bounded by this many seconds.
PATIENCE = 60


class EngineError(Exception):
    pass


def wait_for(what, check, patience=PATIENCE, interval=0.1):
    """Runs check until it gives something true, for patience seconds."""
    deadline = time.monotonic() + patience
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise EngineError(f"gave up after {patience} s waiting for {what}")
        time.sleep(interval)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Processes:
    """The processes an engine started, each the leader of a process group of
    its own, ended group by group: asked first, then forced."""

    def __init__(self, work):
        self.work = work
        self.started = []

    def start(self, name, command, **options):
        log = open(os.path.join(self.work, f"{name}.log"), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, **options)
        self.started.append((name, process, log))
        return process

    def log(self, name):
        with open(os.path.join(self.work, f"{name}.log"), "rb") as log:
            return log.read().decode(errors="replace")

    def end_all(self):
        for name, process, log in reversed(self.started):
            for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(grace)
                    # The group may outlive its leader (a browser's helpers).
                    os.killpg(process.pid, 0)
                except ProcessLookupError:
                    break
                except subprocess.TimeoutExpired:
                    continue
            log.close()
        self.started = []


def virtual_display(processes, width=1920, height=1080):
    """Starts Xvfb on a free display; gives its DISPLAY value."""
    read_end, write_end = os.pipe()
    processes.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                             "-nolisten", "tcp", "-noreset", "-br"], pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise EngineError("Xvfb did not start:\n" + processes.log("xvfb"))
    return f":{number}"


# Keys by the names the tests use: DOM key, DOM code, Windows key code, text.
KEYS = {
    "Return": ("Enter", "Enter", 13, "\r"), "Tab": ("Tab", "Tab", 9, ""),
    "Escape": ("Escape", "Escape", 27, ""), "End": ("End", "End", 35, ""),
    "Home": ("Home", "Home", 36, ""), "PageUp": ("PageUp", "PageUp", 33, ""),
    "PageDown": ("PageDown", "PageDown", 34, ""), "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""), "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""), "Backspace": ("Backspace", "Backspace", 8, ""),
}
WEBDRIVER_KEYS = {"Return": "\ue007", "Tab": "\ue004", "Escape": "\ue00c", "End": "\ue010",
                  "Home": "\ue011", "PageUp": "\ue00e", "PageDown": "\ue00f", "Left": "\ue012",
                  "Right": "\ue014", "Up": "\ue013", "Down": "\ue015", "Backspace": "\ue003",
                  "Alt": "\ue00a", "Control": "\ue009"}
XDOTOOL_KEYS = {"Return": "Return", "Tab": "Tab", "Escape": "Escape", "End": "End", "Home": "Home",
                "PageUp": "Prior", "PageDown": "Next", "Left": "Left", "Right": "Right", "Up": "Up",
                "Down": "Down", "Backspace": "BackSpace"}


def character_key(character):
    """DOM key, code and Windows key code of a character typed on a US keyboard."""
    if character.isdigit():
        return character, f"Digit{character}", ord(character)
    if character.isalpha():
        return character, f"Key{character.upper()}", ord(character.upper())
    return {"-": ("-", "Minus", 189), " ": (" ", "Space", 32), "+": ("+", "Equal", 187)}[character]


class Commands:
    """Commands as JSON over a WebSocket, as the DevTools protocol and
    WebDriver BiDi send them: each is answered by the message with its id,
    and the messages before that answer (events) go to on_event."""

    def __init__(self, socket, on_event=lambda message: None):
        self.socket = socket
        self.on_event = on_event
        self.next_id = 0

    def send(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                return message
            self.on_event(message)

    def close(self):
        self.socket.close()


class Engine:
    """What every engine offers; keys are names of KEYS or single characters,
    with "alt+" or "ctrl+" in front for a modifier."""

    name = ""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix=f"web-{self.name}-")
        self.processes = Processes(self.work)

    def close(self):
        try:
            self.quit()
        except Exception:  # the processes end below whatever state they are in
            pass
        self.processes.end_all()
        shutil.rmtree(self.work, ignore_errors=True)

    def quit(self):
        pass

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def press(self, *keys):
        for key in keys:
            self.key(key)
            time.sleep(0.05)

    def type_text(self, text):
        self.press(*text)


class Chromium(Engine):
    """Saves downloads into the folder DOWNLOADS, where one is given."""

    name = "chromium"

    def __init__(self, downloads=None):
        super().__init__()
        profile = os.path.join(self.work, "profile")
        self.process = self.processes.start("chromium", [
            "chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader",
            "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1", f"--user-data-dir={profile}",
            "--no-first-run", "--no-default-browser-check", "--disable-extensions", *self.extra_flags(),
            "about:blank"])
        active = os.path.join(profile, "DevToolsActivePort")
        wait_for("Chromium's DevTools port", lambda: os.path.exists(active) and open(active).read().count("\n"))
        port = open(active).read().split("\n")[0]
        pages = wait_for("Chromium's page", lambda: [target for target in json.load(
            urllib.request.urlopen(f"http://127.0.0.1:{port}/json")) if target["type"] == "page"])
        self.commands = Commands(websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=PATIENCE,
                                                             suppress_origin=True), self.note_console)
        self.messages = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        if downloads:
            self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)

    def extra_flags(self):
        return []

    def call(self, method, **params):
        answer = self.commands.send(method, params)
        if "error" in answer:
            raise EngineError(f"{method}: {answer['error']}")
        return answer["result"]

    def note_console(self, message):
        """Keeps what the page writes to its console and its uncaught
        exceptions."""
        if message.get("method") == "Runtime.consoleAPICalled":
            self.messages.append(" ".join(str(arg.get("value", arg.get("description", "")))
                                          for arg in message["params"]["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.messages.append(str(message["params"]["exceptionDetails"]))

    def quit(self):
        self.commands.close()

    def open(self, url, width, height, tablet=False):
        """A tablet's view, an iPad's, follows the page's viewport settings,
        has a touch screen and two device pixels to a CSS pixel."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=2 if tablet else 1, mobile=tablet)
        self.call("Emulation.setTouchEmulationEnabled", enabled=tablet, maxTouchPoints=5 if tablet else 1)
        self.call("Page.navigate", url=url)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise EngineError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", clickCount=1)
        time.sleep(0.05)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", clickCount=1)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key):
        modifiers, key = modifier_and_key(key)
        mask = {"": 0, "alt": 1, "ctrl": 2}[modifiers]
        if key in KEYS:
            dom_key, code, vk, text = KEYS[key]
        else:
            dom_key, code, vk = character_key(key)
            text = key if not modifiers else ""
        down = dict(type="keyDown" if text else "rawKeyDown", key=dom_key, code=code,
                    windowsVirtualKeyCode=vk, modifiers=mask)
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=dom_key, code=code, windowsVirtualKeyCode=vk,
                  modifiers=mask)


def modifier_and_key(key):
    if "+" in key[:-1]:
        modifier, key = key.split("+", 1)
        return modifier, key
    return "", key


def pointer_actions(kind, x, y):
    """WebDriver's actions of a click (or a tap) at a point of the view."""
    return [{"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": [
        {"type": "pointerMove", "origin": "viewport", "x": int(x), "y": int(y), "duration": 0},
        {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 100},
        {"type": "pointerUp", "button": 0}]}]


def key_actions(key):
    """WebDriver's actions of a key, with its modifier held around it."""
    modifiers, key = modifier_and_key(key)
    value = WEBDRIVER_KEYS.get(key, key)
    actions = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    if modifiers:
        held = WEBDRIVER_KEYS[{"alt": "Alt", "ctrl": "Control"}[modifiers]]
        actions = [{"type": "keyDown", "value": held}, *actions, {"type": "keyUp", "value": held}]
    return [{"type": "key", "id": "keyboard", "actions": actions}]


class ActionEngine(Engine):
    """An engine that takes input as WebDriver's actions, through perform()."""

    def click(self, x, y):
        self.perform(pointer_actions("mouse", x, y))

    def tap(self, x, y):
        self.perform(pointer_actions("touch", x, y))

    def key(self, key):
        self.perform(key_actions(key))


class WebDriverEngine(ActionEngine):
    """W3C WebDriver over HTTP, for WebKitGTK's driver."""

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(f"{self.base}{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=PATIENCE) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as error:
            raise EngineError(f"{method} {path}: {error.read().decode(errors='replace')}") from None

    def session(self, path):
        return f"/session/{self.session_id}{path}"

    def quit(self):
        self.request("DELETE", self.session(""))

    def open(self, url, width, height, tablet=False):
        if tablet:
            raise EngineError("WebKitGTK has no tablet view")
        # The window's outer size, corrected once by what its frame takes.
        self.request("POST", self.session("/window/rect"), {"width": width, "height": height})
        inner = self.evaluate("[window.innerWidth, window.innerHeight]")
        self.request("POST", self.session("/window/rect"),
                     {"width": 2 * width - inner[0], "height": 2 * height - inner[1]})
        self.request("POST", self.session("/url"), {"url": url})

    def evaluate(self, expression):
        return self.request("POST", self.session("/execute/sync"),
                            {"script": f"return ({expression});", "args": []})

    def screenshot(self):
        data = self.request("GET", self.session("/screenshot"))
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def perform(self, actions):
        self.request("POST", self.session("/actions"), {"actions": actions})
        self.request("DELETE", self.session("/actions"))


class WebKit(WebDriverEngine):
    name = "webkit"

    def __init__(self):
        super().__init__()
        display = virtual_display(self.processes)
        port = free_port()
        environment = dict(os.environ, DISPLAY=display)
        environment.pop("WAYLAND_DISPLAY", None)
        self.processes.start("webkitdriver", ["WebKitWebDriver", f"--port={port}"], env=environment)
        self.base = f"http://127.0.0.1:{port}"
        wait_for("WebKitWebDriver", lambda: self.ready())
        self.session_id = self.request("POST", "/session", {"capabilities": {}})["sessionId"]

    def ready(self):
        try:
            return self.request("GET", "/status")["ready"]
        except (OSError, EngineError):
            return False


class Firefox(ActionEngine):
    """Firefox ESR through WebDriver BiDi, on a virtual display of its own:
    headless, it draws no WebGL here. Saves downloads into the folder
    DOWNLOADS, where one is given, without asking."""

    name = "firefox"

    def __init__(self, downloads=None):
        super().__init__()
        display = virtual_display(self.processes)
        port = free_port()
        profile = os.path.join(self.work, "profile")
        os.mkdir(profile)
        if downloads:
            write_download_settings(profile, downloads)
        environment = dict(os.environ, DISPLAY=display)
        environment.pop("WAYLAND_DISPLAY", None)
        self.processes.start("firefox", ["firefox-esr", f"--remote-debugging-port={port}", "--profile", profile,
                                         "--no-remote"], env=environment)
        self.commands = Commands(wait_for("Firefox's WebDriver BiDi", lambda: self.connect(port)))
        self.call("session.new", capabilities={})
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]

    @staticmethod
    def connect(port):
        try:
            return websocket.create_connection(f"ws://127.0.0.1:{port}/session", timeout=PATIENCE,
                                               suppress_origin=True)
        except OSError:
            return None

    def call(self, method, **params):
        answer = self.commands.send(method, params)
        if answer.get("type") == "error":
            raise EngineError(f"{method}: {answer.get('message')}")
        return answer["result"]

    def quit(self):
        self.call("session.end")
        self.commands.close()

    def open(self, url, width, height, tablet=False):
        if tablet:
            raise EngineError("Firefox has no tablet view here")
        self.call("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height})
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def evaluate(self, expression):
        result = self.call("script.evaluate", expression=expression, target={"context": self.context},
                           awaitPromise=False)
        if result["type"] == "exception":
            raise EngineError(f"{expression}: {result['exceptionDetails']['text']}")
        return bidi_value(result["result"])

    def screenshot(self):
        data = self.call("browsingContext.captureScreenshot", context=self.context)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def perform(self, actions):
        self.call("input.performActions", context=self.context, actions=actions)
        self.call("input.releaseActions", context=self.context)


def write_download_settings(profile, downloads):
    """The profile's settings by which Firefox saves every download into the
    folder at once, whatever its type."""
    settings = {"browser.download.dir": downloads, "browser.download.folderList": 2,
                "browser.download.useDownloadDir": True,
                "browser.download.always_ask_before_handling_new_types": False,
                "browser.download.start_downloads_in_tmp_dir": False, "browser.download.alwaysOpenPanel": False}
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in settings.items():
            prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")


def bidi_value(remote):
    """A value of WebDriver BiDi's serialisation as Python's."""
    if remote["type"] == "array":
        return [bidi_value(item) for item in remote["value"]]
    return remote.get("value")


class Linux(Engine):
    """The native program on a virtual display of 1920 x 1080 without a window
    manager; coordinates are the screen's."""

    name = "linux"

    def __init__(self, program):
        super().__init__()
        self.display = virtual_display(self.processes)
        self.environment = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8")
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
            self.environment.pop(name, None)
        process = self.processes.start("program", [program], env=self.environment)
        self.window = wait_for(f"the window of {program}", lambda: self.xdotool(
            "search", "--onlyvisible", "--pid", str(process.pid), check=False).split())[0]
        # Without a window manager the main window places itself after half a second.
        time.sleep(1.5)

    def title(self):
        return self.xdotool("getwindowname", self.window).strip()

    def window_box(self):
        values = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        x, y = int(values["X"]), int(values["Y"])
        return x, y, x + int(values["WIDTH"]), y + int(values["HEIGHT"])

    def xdotool(self, *arguments, check=True):
        done = subprocess.run(["xdotool", *arguments], env=self.environment, capture_output=True, text=True)
        if check and done.returncode != 0:
            raise EngineError(f"xdotool {' '.join(arguments)}: {done.stderr}")
        return done.stdout

    def screenshot(self):
        png = subprocess.run(["import", "-window", "root", "png:-"], env=self.environment, capture_output=True,
                             check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGB")

    def click(self, x, y):
        self.xdotool("mousemove", str(int(x)), str(int(y)), "click", "1")

    def key(self, key):
        modifiers, key = modifier_and_key(key)
        name = XDOTOOL_KEYS.get(key, key)
        if key == "-":
            name = "minus"
        self.xdotool("key", f"{modifiers}+{name}" if modifiers else name)
