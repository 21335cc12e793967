#!/usr/bin/env python3
"""Opens the ringtone's page in headless Chromium as a phone would and taps Download.

Chromium is driven through its DevTools protocol on a pipe (--remote-debugging-pipe:
it reads commands on descriptor 3 and writes answers and events on descriptor 4, each a
JSON text ended by a NUL byte), so nothing but the page's own address is opened on the
network. The page is shown as the phone shows it: its user agent and Accept-Language, a
screen of 390 x 844 CSS pixels at the phone's device scale, touch. Prints one JSON object:
the page's lang attribute, its text, the links it offers for download, its width and the
names of the files downloaded into the download folder.

    phone_browser.py URL USER_AGENT ACCEPT_LANGUAGE PLATFORM DOWNLOAD_FOLDER [SCREENSHOT.png]
"""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Everything Chromium would fetch on its own besides the page is turned off: updates,
# safe browsing, metrics, sync, translation, the first run's pages.
QUIET_FLAGS = [
    "--headless",
    "--no-sandbox",  # the tests run as root, where Chromium's sandbox refuses to start
    "--disable-gpu",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--disable-breakpad",
    "--disable-client-side-phishing-detection",
    "--disable-domain-reliability",
    "--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication,CertificateTransparencyComponentUpdater",
    "--metrics-recording-only",
    "--no-pings",
    "--no-proxy-server",
    "--password-store=basic",
    "--use-mock-keychain",
    "--mute-audio",
]

SCREEN_WIDTH, SCREEN_HEIGHT, SCALE = 390, 844, 3
TIME_LIMIT = 60  # seconds for the whole visit


class Browser:
    def __init__(self, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        # The child's descriptors 3 and 4 are the two pipe ends it uses (dup2 leaves them
        # open across exec; every other descriptor of Python's is closed on exec).
        # Copied aside first: either end may itself be 3 or 4, where dup2 would do nothing.
        def place_pipes():
            reading, writing = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(
            ["chromium", *QUIET_FLAGS, "--remote-debugging-pipe", "--user-data-dir=" + profile,
             "--window-size=%d,%d" % (SCREEN_WIDTH, SCREEN_HEIGHT), "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=place_pipes, close_fds=False)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.pending = b""
        self.events = []
        self.next_id = 0
        self.deadline = time.monotonic() + TIME_LIMIT

    def close(self):
        try:
            self.send("Browser.close")
        except (OSError, RuntimeError, TimeoutError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)

    def _read_message(self):
        while b"\0" not in self.pending:
            if time.monotonic() > self.deadline:
                raise TimeoutError("Chromium did not answer in time")
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise RuntimeError("Chromium ended")
            self.pending += chunk
        message, self.pending = self.pending.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=None, **params):
        """Sends a command and returns its result; events that come first are kept."""
        self.next_id += 1
        command = {"id": self.next_id, "method": method, "params": params}
        if session:
            command["sessionId"] = session
        os.write(self.to_browser, json.dumps(command).encode() + b"\0")
        while True:
            message = self._read_message()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def wait_for(self, method, matches=lambda params: True):
        """The parameters of the first event of that method that matches, kept or to come."""
        while True:
            for index, event in enumerate(self.events):
                if event.get("method") == method and matches(event.get("params", {})):
                    del self.events[index]
                    return event["params"]
            self.events.append(self._read_message())


def visit(url, user_agent, accept_language, platform, downloads, screenshot):
    profile = tempfile.mkdtemp(prefix="phone-browser-")
    browser = Browser(profile)
    try:
        browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads, eventsEnabled=True)
        target = browser.send("Target.createTarget", url="about:blank")["targetId"]
        session = browser.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        browser.send("Emulation.setUserAgentOverride", session, userAgent=user_agent,
                     acceptLanguage=accept_language, platform=platform)
        browser.send("Emulation.setDeviceMetricsOverride", session, width=SCREEN_WIDTH, height=SCREEN_HEIGHT,
                     deviceScaleFactor=SCALE, mobile=True)
        browser.send("Emulation.setTouchEmulationEnabled", session, enabled=True, maxTouchPoints=5)
        browser.send("Page.enable", session)
        browser.send("Page.navigate", session, url=url)
        browser.wait_for("Page.loadEventFired")

        def evaluate(expression):
            return browser.send("Runtime.evaluate", session, expression=expression, returnByValue=True)["result"]["value"]

        page = {
            "lang": evaluate("document.documentElement.lang"),
            "text": evaluate("document.body.innerText"),
            "downloadLinks": evaluate("[...document.querySelectorAll('a[download]')].map(a => a.getAttribute('href'))"),
            # Wider than the screen where anything, text included, reaches past its right edge.
            "pageWidth": evaluate("document.documentElement.scrollWidth"),
            "screenWidth": SCREEN_WIDTH,
        }
        if screenshot:
            shot = browser.send("Page.captureScreenshot", session, format="png")
            with open(screenshot, "wb") as picture:
                picture.write(base64.b64decode(shot["data"]))

        # A tap on Download, as a finger gives it: a touch at the link's centre.
        box = evaluate("(() => { const r = document.querySelector('a[download]').getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        touch = [{"x": box[0], "y": box[1]}]
        browser.send("Input.dispatchTouchEvent", session, type="touchStart", touchPoints=touch)
        browser.send("Input.dispatchTouchEvent", session, type="touchEnd", touchPoints=[])
        begun = browser.wait_for("Browser.downloadWillBegin")
        ended = browser.wait_for("Browser.downloadProgress",
                                 lambda p: p["guid"] == begun["guid"] and p["state"] in ("completed", "canceled"))
        page["downloadState"] = ended["state"]
        page["downloaded"] = sorted(os.listdir(downloads))
        return page
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    url, user_agent, accept_language, platform, downloads = sys.argv[1:6]
    screenshot = sys.argv[6] if len(sys.argv) == 7 else None
    # What went wrong goes to standard output too, where the test reads it.
    try:
        page = visit(url, user_agent, accept_language, platform, downloads, screenshot)
    except (OSError, RuntimeError, TimeoutError, KeyError, ValueError) as error:
        print(json.dumps({"error": "%s: %s" % (type(error).__name__, error)}))
        sys.exit(1)
    print(json.dumps(page, ensure_ascii=False))


if __name__ == "__main__":
    main()
