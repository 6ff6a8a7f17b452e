#!/usr/bin/env python3
"""The game's start-up time and its CPU use while idle, on an Xvfb server of its own.

Start-up: from just before the program is run to the first frame it presents (the game logs that
moment on the monotonic clock). Idle: the share of one core the game (and the X server) use on the
first screen, full screen at 1280 x 1024, with the frame cap and with --no-frame-cap.

    python3 bench/startup_and_idle.py build/release/bin/ardentine [--runs 5] [--seconds 10]
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

FIRST_FRAME = re.compile(r"First frame presented \(monotonic clock ([0-9.]+) ms\)")
TICKS = os.sysconf("SC_CLK_TCK")


def wait_for(condition, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.01)
    raise RuntimeError("timed out waiting for " + what)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


class Xvfb:
    def __init__(self, size):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                                         "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                                        stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.display = ":" + pipe.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


def run_game(game, display, arguments):
    """Runs the game in a fresh account; returns the process, its start-up in ms and the account folder."""
    home = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=home, ALSOFT_DRIVERS="null")
    env.pop("SDL_VIDEODRIVER", None)
    log = os.path.join(home, "Kestrune", "Ardentine - Corvessa", "log.txt")
    started = time.monotonic() * 1000
    process = subprocess.Popen([game] + arguments, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def first_frame():
        if not os.path.exists(log):
            return None
        with open(log, errors="replace") as text:
            match = FIRST_FRAME.search(text.read())
        return float(match.group(1)) if match else None

    presented = wait_for(first_frame, 30, "the first frame")
    return process, presented - started, home


def stop(process, home):
    process.send_signal(signal.SIGTERM)
    process.wait(timeout=30)
    shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=10)
    options = parser.parse_args()
    server = Xvfb("1280x1024")
    try:
        startups = []
        for _ in range(options.runs):
            process, startup, home = run_game(options.game, server.display, [])
            startups.append(startup)
            stop(process, home)
        print(f"start-up to the first presented frame: median {statistics.median(startups):.0f} ms "
              f"(runs: {', '.join(f'{s:.0f}' for s in startups)})")
        for label, arguments in (("capped", []), ("uncapped (--no-frame-cap)", ["--no-frame-cap"])):
            process, _, home = run_game(options.game, server.display, arguments)
            time.sleep(2)  # past start-up
            game0, server0 = cpu_ticks(process.pid), cpu_ticks(server.process.pid)
            time.sleep(options.seconds)
            game1, server1 = cpu_ticks(process.pid), cpu_ticks(server.process.pid)
            stop(process, home)
            share = 100.0 / TICKS / options.seconds
            print(f"idle on the first screen, {label}: game {(game1 - game0) * share:.1f} % of a core, "
                  f"X server {(server1 - server0) * share:.1f} %")
    finally:
        server.close()


if __name__ == "__main__":
    main()
