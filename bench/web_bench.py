#!/usr/bin/env python3
"""The page's script time per tick in headless chromium, as the DevTools
performance metrics report it (ScriptDuration), over BENCH_SECONDS after the
title: the mean per tick, and the worst 100 ms sample, which holds an iris
wipe's tick when one comes. A benchmark: it asserts nothing.

  web_bench.py SITE [SEED]
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402


def metrics(browser):
    m = {x["name"]: x["value"] for x in browser.call("Performance.getMetrics")["metrics"]}
    return browser.eval("linkwise.tick"), m["ScriptDuration"], m["TaskDuration"]


def main():
    site = sys.argv[1]
    seed = sys.argv[2] if len(sys.argv) > 2 else "1"
    seconds = float(os.environ.get("BENCH_SECONDS", "30"))
    chromium = cdp.find_chromium()
    if not chromium:
        print("no chromium")
        return 1
    server = cdp.Server(site)
    browser = cdp.Browser(chromium, 1920, 1080)
    try:
        browser.navigate(server.url + "index.html?seed=%s&sound=1" % seed)
        browser.wait_for("linkwise.tick >= 10", 60, "the course")
        first = prev = metrics(browser)
        worst = (0.0, 0)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.1)
            cur = metrics(browser)
            ticks = cur[0] - prev[0]
            if ticks > 0:
                worst = max(worst, ((cur[1] - prev[1]) * 1000 / ticks, cur[0]))
            prev = cur
        ticks = prev[0] - first[0]
        script = (prev[1] - first[1]) * 1000
        task = (prev[2] - first[2]) * 1000
        print("load average: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
        print("seed %s, %d ticks in %.0f s" % (seed, ticks, seconds))
        print("script time per tick: %.3f ms mean, %.3f ms worst 100 ms sample (tick %d); target at most 16 ms"
              % (script / max(ticks, 1), worst[0], worst[1]))
        print("all of the page's main-thread tasks per tick: %.3f ms" % (task / max(ticks, 1)))
    finally:
        browser.close()
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
