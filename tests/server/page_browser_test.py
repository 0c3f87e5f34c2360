"""The phone page in a real browser: Chromium headless driven by its driver.

Opens the page of korvel-server (against korvel-sim) with its token once in
the address's fragment, presses Mute on Out 2 and sees it reach the
simulated processor with the lamp staying green, then sees a change made
through the API show on the page.

Usage: page_browser_test.py KORVEL_SIM KORVEL_SERVER KORVELCTL
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

SKIP = 77  # ctest's SKIP_RETURN_CODE

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("skipped: python3-selenium is not installed")
    sys.exit(SKIP)

DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
if not os.path.exists(DRIVER) or not shutil.which("chromium"):
    print("skipped: chromium and chromium-driver are not installed")
    sys.exit(SKIP)

sim_path, server_path, korvelctl = sys.argv[1:4]
folder = tempfile.mkdtemp(prefix="korvel-page-")
state = os.path.join(folder, "state")
token_file = os.path.join(folder, "token")
# As base64 makes them: '+', '/' and '=' must come through the fragment as typed.
TOKEN = "page+token/0123456789="
processes = []


def start(arguments, **options):
    process = subprocess.Popen(arguments, text=True, **options)
    processes.append(process)
    return process


def api(port, path, method="GET", body=None):
    request = urllib.request.Request(
        "http://127.0.0.1:%d/api/v1/%s" % (port, path), method=method,
        data=None if body is None else json.dumps(body).encode(),
        headers={"Authorization": "Bearer " + TOKEN,
                 **({} if body is None else {"Content-Type": "application/json"})})
    with urllib.request.urlopen(request, timeout=10) as response:
        return json.load(response)


def processor_mutes():
    """The mute flags the simulated processor holds, from its state file."""
    with open(state) as lines:
        image = next(line.split()[1] for line in lines if line.startswith("current "))
    preset = os.path.join(folder, "current.txt")
    with open(preset, "w", newline="") as out:
        out.write(image + "\r\n")
    shown = subprocess.run([korvelctl, "show", "--json", preset], capture_output=True,
                           text=True, check=True)
    return json.loads(shown.stdout)["mute"]


def wait(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.02)
    raise AssertionError("timed out waiting for " + what)


try:
    with open(os.open(token_file, os.O_WRONLY | os.O_CREAT, 0o600), "w") as out:
        out.write(TOKEN + "\n")
    sim = start([sim_path, "--state", state], stdout=subprocess.PIPE, stdin=subprocess.PIPE)
    pty = sim.stdout.readline().strip()
    server = start([server_path, "--device", "main=" + pty, "--listen", "127.0.0.1:0",
                    "--token-file", token_file],
                   stderr=subprocess.PIPE)
    port = None
    for line in server.stderr:
        found = re.search(r"listening on http://127\.0\.0\.1:(\d+)", line)
        if found:
            port = int(found.group(1))
            break
    assert port, "korvel-server did not start"
    wait(lambda: api(port, "devices/main")["linked"], 10, "the link")

    options = webdriver.ChromeOptions()
    for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=390,900",
                     "--user-data-dir=" + os.path.join(folder, "profile")]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses root
    browser = webdriver.Chrome(service=Service(DRIVER), options=options)
    try:
        browser.get("http://127.0.0.1:%d/#token=%s" % (port, TOKEN))
        page = WebDriverWait(browser, 10, poll_frequency=0.02)
        lamp = browser.find_element(By.ID, "lamp")
        page.until(lambda _: "linked" in lamp.get_attribute("class"))
        assert "token" not in browser.current_url, "the token stayed in the address"
        mute = browser.find_element(By.ID, "mute-out2")
        page.until(lambda _: mute.is_enabled())
        mute.click()
        page.until(lambda _: mute.get_attribute("aria-pressed") == "true")
        wait(lambda: processor_mutes()[3] == 1, 10, "Out 2 muted on the processor")
        assert "linked" in lamp.get_attribute("class"), "the lamp went out"

        # A change from elsewhere shows on the page.
        api(port, "devices/main/settings", "PATCH", {"Out 1": {"gainDb": -6}})
        gain = browser.find_elements(By.CSS_SELECTOR, ".gain-value")[2]
        page.until(lambda _: gain.text == "-6.0 dB")
        errors = [entry for entry in browser.get_log("browser") if entry["level"] == "SEVERE"]
        assert not errors, errors
    finally:
        browser.quit()
    print("1 passed, 0 failed")
finally:
    for process in reversed(processes):
        process.kill()
        process.wait()
    shutil.rmtree(folder, ignore_errors=True)
