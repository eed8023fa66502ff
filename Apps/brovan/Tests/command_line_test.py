#!/usr/bin/env python3
"""The runner's command line: help, frames, a data folder, and a clear error with code 2 for a bad option;
the start-up without a game server held at the login, and a refused settings file."""
import os
import shutil
import subprocess
import sys
import tempfile

binary = sys.argv[1]
failures = []


def run(*args, env=None):
    return subprocess.run([binary, *args], capture_output=True, text=True, timeout=60, env=env)


def expect(name, ok, result):
    if not ok:
        failures.append(f"{name}: exit {result.returncode}\nstdout: {result.stdout}\nstderr: {result.stderr}")


r = run("--help")
expect("--help", r.returncode == 0 and "--frames" in r.stdout and "--data-dir" in r.stdout, r)

with tempfile.TemporaryDirectory() as data:
    r = run("--frames", "120", "--data-dir", data)
    expect("--frames 120", r.returncode == 0 and "120 frames" in r.stdout and "2.000 s" in r.stdout, r)

with tempfile.TemporaryDirectory() as data:
    r = run("--data-dir", data)
    out = r.stdout
    # No game server is running: the boot gets as far as the login, which holds it, and the runner says so.
    expect("the start-up without a server", r.returncode == 1
           and "brovan: in scene Boot" in out
           and "finished  ConsentForm" in out and "started   LoginOrRegister" in out
           and "finished  LoginOrRegister" not in out
           and "brovan: the game did not start within" in r.stderr, r)
    expect("sign-in before the login", out.find("finished  Authenticate") < out.find("started   LoginOrRegister"), r)

    source = os.environ.get("BROVAN_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", "..", ".."))
    copy = os.path.join(data, "Data")
    shutil.copytree(os.path.join(source, "Data"), copy)
    with open(os.path.join(copy, "Settings", "TaskManagerSettings.json"), "w") as f:
        f.write('{"_checkCompletedTaskInterval": -1}')
    r = run("--data-dir", data, env={**os.environ, "BROVAN_DATA_DIR": copy})
    expect("a refused settings file", r.returncode == 1 and
           "Data/Settings/TaskManagerSettings.json: _checkCompletedTaskInterval: must be above 0, got -1"
           in r.stderr, r)

for bad in (["--bogus"], ["--frames", "many"], ["--frames", "-1"], ["stray"]):
    r = run(*bad)
    expect(" ".join(bad), r.returncode == 2 and "brovan:" in r.stderr and "--help" in r.stderr, r)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
