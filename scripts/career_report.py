#!/usr/bin/python3
"""The career report: plays seeded careers of the real game in parallel (one career_sim process
per seed) and draws what a designer asks of the balance.

    python3 scripts/career_report.py --seeds 1-4 --pattern 7d:6x8m --ad-share 0 --out reports/week-0

It writes into the report folder, beside each seed's own folder (seed-N/: checkpoints.csv,
unlocks.csv, summary.txt, log.txt and the save):

    table.txt              the figures in a short table (the same seeds and pattern give the same
                           table byte for byte)
    overview.png           the five plots below and the end of each career on one page
    progress_play.png      player level, highest car level and race level against hours of play
    progress_calendar.png  the same against days on the calendar
    income.png             coins earned in each hour of play, by source
    unlock_gaps.png        minutes of play between one car level and the next (a wall is a spike)
    ads.png                rewarded videos watched and interstitials shown per hour of play

The plots use Debian's matplotlib (bash scripts/install_deps.sh --report installs it) with Debian's
python3.
"""
import argparse
import concurrent.futures
import csv
import os
import shutil
import statistics
import subprocess
import sys
import threading
import time

SOURCES = ["idle", "offline", "races", "rewards", "ads", "wheel", "sales", "other"]
SOURCE_COLOURS = {"idle": "#4c72b0", "offline": "#8172b2", "races": "#dd8452", "rewards": "#55a868",
                  "ads": "#c44e52", "wheel": "#ccb974", "sales": "#8c8c8c", "other": "#333333"}


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            low, high = part.split("-", 1)
            seeds.extend(range(int(low), int(high) + 1))
        elif part:
            seeds.append(int(part))
    if not seeds:
        raise argparse.ArgumentTypeError("no seeds in %r" % text)
    return seeds


def clock(seconds):
    seconds = int(seconds)
    return "%d:%02d" % (seconds // 60, seconds % 60)


class Progress:
    """One bar on the terminal for all the careers together."""

    def __init__(self, seeds):
        self.done = {seed: 0.0 for seed in seeds}
        self.total = {seed: 0.0 for seed in seeds}
        self.finished = set()
        self.started = time.monotonic()
        self.lock = threading.Lock()
        self.tty = sys.stderr.isatty()
        self.last_line = -10.0

    def update(self, seed, done, total):
        with self.lock:
            self.done[seed] = done
            self.total[seed] = total
            self.draw()

    def finish(self, seed):
        with self.lock:
            self.finished.add(seed)
            self.done[seed] = self.total[seed]
            self.draw(force=True)

    def draw(self, force=False):
        total = sum(self.total.values())
        share = sum(self.done.values()) / total if total else 0.0
        elapsed = time.monotonic() - self.started
        eta = elapsed * (1 - share) / share if share > 0 else 0
        width = 32
        filled = int(share * width)
        text = "[%s%s] %5.1f%%  %d/%d careers  %s elapsed, %s to go" % (
            "#" * filled, "." * (width - filled), share * 100, len(self.finished), len(self.done),
            clock(elapsed), clock(eta))
        if self.tty:
            sys.stderr.write("\r" + text)
            sys.stderr.flush()
        elif force or elapsed - self.last_line >= 10:
            # Into a log: a line every ten seconds rather than a bar redrawn in place.
            self.last_line = elapsed
            sys.stderr.write(text + "\n")
            sys.stderr.flush()

    def close(self):
        if self.tty:
            sys.stderr.write("\n")


def play_career(sim, content, seed, args, folder, progress):
    command = [sim, "--seed", str(seed), "--pattern", args.pattern, "--out", folder, "--progress"]
    if args.ad_share is not None:
        command += ["--ad-share", str(args.ad_share)]
    if content:
        command += ["--content-dir", content]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as child:
        for line in child.stdout:
            parts = line.split()
            if len(parts) == 3 and parts[0] == "progress":
                progress.update(seed, float(parts[1]), float(parts[2]))
        errors = child.stderr.read()
        if child.wait() != 0:
            raise RuntimeError("seed %d: career_sim failed (%d): %s" % (seed, child.returncode, errors.strip()))
    progress.finish(seed)


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


class Career:
    def __init__(self, seed, folder):
        self.seed = seed
        rows = read_csv(os.path.join(folder, "checkpoints.csv"))
        self.play_h = [int(r["play_s"]) / 3600 for r in rows]
        self.calendar_d = [int(r["calendar_s"]) / 86400 for r in rows]
        self.player_level = [int(r["player_level"]) for r in rows]
        self.car_level = [int(r["car_level"]) for r in rows]
        self.race_level = [int(r["race_level"]) for r in rows]
        self.ads = [int(r["ads_watched"]) for r in rows]
        self.interstitials = [int(r["interstitials"]) for r in rows]
        self.races = [int(r["races"]) for r in rows]
        self.coins = [float(r["coins"]) for r in rows]
        self.income = {s: [float(r["coins_" + s]) for r in rows] for s in SOURCES}
        self.unlocks = [(int(u["car_level"]), float(u["play_s"]), float(u["calendar_s"]))
                        for u in read_csv(os.path.join(folder, "unlocks.csv"))]

    def hours(self):
        return self.play_h[-1] if self.play_h else 0.0

    def whole_hours(self):
        return int(self.hours() + 1e-9)

    def bins(self, minutes):
        return int(self.hours() * 60 / minutes + 1e-9)

    def per_hour(self, series, minutes=60):
        """The increase of a cumulative series in each stretch of so many minutes of play, as a
        rate per hour."""
        out = []
        last = 0.0
        index = 0
        for b in range(1, self.bins(minutes) + 1):
            end = b * minutes / 60
            while index + 1 < len(self.play_h) and self.play_h[index + 1] <= end + 1e-9:
                index += 1
            out.append((series[index] - last) * 60 / minutes)
            last = series[index]
        return out

    def unlock_gaps(self):
        """(car level, minutes of play, hours on the calendar since the previous new level) for each."""
        gaps = []
        previous_play = previous_calendar = 0.0
        for level, play_s, calendar_s in self.unlocks:
            gaps.append((level, (play_s - previous_play) / 60, (calendar_s - previous_calendar) / 3600))
            previous_play, previous_calendar = play_s, calendar_s
        return gaps


def number(value):
    """Coins as a designer reads them: 950, 12.3K, 4.56M, 7.89B, 1.23T, then powers of ten."""
    for size, suffix in ((1e12, "T"), (1e9, "B"), (1e6, "M"), (1e3, "K")):
        if abs(value) >= size:
            if abs(value) / size >= 1000:
                return "%.2e" % value
            return "%.3g%s" % (value / size, suffix)
    return "%d" % round(value)


def format_rows(head, rows):
    widths = [max(len(r[i]) for r in [head] + rows) for i in range(len(head))]
    out = ["  ".join(h.rjust(w) for h, w in zip(head, widths)).rstrip()]
    out.append("  ".join("-" * w for w in widths))
    out += ["  ".join(v.rjust(w) for v, w in zip(r, widths)).rstrip() for r in rows]
    return out


def share_text(args):
    return "the bot's own habit" if args.ad_share is None else "%d%% of those offered" % args.ad_share


def write_table(path, careers, args):
    lines = ["Career report: sessions %s, advertisements watched: %s, seeds %s" % (
        args.pattern, share_text(args), ",".join(str(c.seed) for c in careers)), ""]
    head = ["seed", "play h", "days", "player lv", "car lv", "race lv", "races", "videos", "videos/h",
            "interstitials/h", "coins"]
    rows = []
    for c in careers:
        hours = c.hours()
        rows.append([str(c.seed), "%.1f" % hours, "%.1f" % c.calendar_d[-1], str(c.player_level[-1]),
                     str(c.car_level[-1]), str(c.race_level[-1]), str(c.races[-1]), str(c.ads[-1]),
                     "%.1f" % (c.ads[-1] / hours), "%.1f" % (c.interstitials[-1] / hours), number(c.coins[-1])])
    lines += format_rows(head, rows)
    lines += ["", "Coins earned per hour of play, by source (mean over the seeds)"]
    head = ["hour"] + SOURCES + ["total"]
    rows = []
    hours = min(c.whole_hours() for c in careers)
    per_hour = {s: [c.per_hour(c.income[s]) for c in careers] for s in SOURCES}
    for h in sorted(set(m for m in [1, 2, 3, 5, 10, 20, 30, 40, hours] if 1 <= m <= hours)):
        values = [statistics.fmean(series[h - 1] for series in per_hour[s]) for s in SOURCES]
        rows.append(["%d" % h] + [number(v) for v in values] + [number(sum(values))])
    totals = [statistics.fmean(c.income[s][-1] / c.hours() for c in careers) for s in SOURCES]
    rows.append(["all"] + [number(v) for v in totals] + [number(sum(totals))])
    lines += format_rows(head, rows)
    lines += ["", "From one car level to the next: minutes of play (mean over the seeds, the longest) and hours "
              "on the calendar (mean)"]
    gaps = {}
    for c in careers:
        for level, minutes, hours in c.unlock_gaps():
            gaps.setdefault(level, []).append((minutes, hours))
    rows = [[str(level), "%.1f" % statistics.fmean(g[0] for g in m), "%.1f" % max(g[0] for g in m),
             "%.1f" % statistics.fmean(g[1] for g in m), str(len(m))] for level, m in sorted(gaps.items())]
    lines += format_rows(["car lv", "play min", "longest", "calendar h", "seeds"], rows)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def bin_minutes(careers):
    """Hours of play make the plots' stretches; a short career is cut finer."""
    hours = min(c.hours() for c in careers)
    return 60 if hours >= 3 else 10 if hours >= 0.5 else 1


def plot(out, careers, args):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import matplotlib.ticker

    share = "bot's habit" if args.ad_share is None else "%d%% of offered ads watched" % args.ad_share
    title = "%s, %s, %d seeds" % (args.pattern, share, len(careers))
    level_series = [("player level", "player_level", "#4c72b0"), ("highest car level", "car_level", "#dd8452"),
                    ("race level", "race_level", "#55a868")]

    def draw_levels(ax, x_of, label):
        # The race level climbs far faster than the others: it has its own scale on the right.
        race_axis = ax.twinx()
        lines = []
        for name, field, colour in level_series:
            on = race_axis if field == "race_level" else ax
            for i, c in enumerate(careers):
                lines += on.step(x_of(c), getattr(c, field), where="post", color=colour, lw=1, alpha=0.7,
                                 label=name if i == 0 else "_")
        ax.set_xlabel(label)
        ax.set_ylabel("player and car level")
        race_axis.set_ylabel("race level", color=level_series[2][2])
        race_axis.tick_params(axis="y", colors=level_series[2][2])
        ax.grid(alpha=0.3)
        ax.legend(handles=[line for line in lines if not line.get_label().startswith("_")], loc="upper left",
                  fontsize=7)

    minutes = bin_minutes(careers)
    stretch = {60: "hour", 1: "minute"}.get(minutes, "%d minutes" % minutes)

    def stretch_ends(count):
        return [(b + 1) * minutes / 60 for b in range(count)]

    def draw_income(ax):
        count = min(c.bins(minutes) for c in careers)
        for s in SOURCES:
            series = [statistics.fmean(c.per_hour(c.income[s], minutes)[b] for c in careers) for b in range(count)]
            if any(v > 0 for v in series):
                # A stretch without income from a source leaves a gap in its line on the log scale.
                shown = [v if v > 0 else float("nan") for v in series]
                ax.plot(stretch_ends(count), shown, marker=".", ms=3, lw=1, color=SOURCE_COLOURS[s], label=s)
        ax.set_yscale("log")
        ax.yaxis.set_major_locator(matplotlib.ticker.LogLocator(numticks=8))
        ax.yaxis.set_minor_locator(matplotlib.ticker.NullLocator())
        ax.set_xlabel("hours of play (each point: the %s before)" % stretch)
        ax.set_ylabel("coins earned per hour (mean)")
        ax.grid(alpha=0.3)
        ax.legend(fontsize=7, ncol=2)

    def draw_gaps(ax):
        for c in careers:
            gaps = c.unlock_gaps()
            ax.plot([g[0] for g in gaps], [g[1] for g in gaps], marker="o", ms=3, lw=1, alpha=0.8,
                    label="seed %d" % c.seed)
        ax.set_xlabel("car level unlocked")
        ax.set_ylabel("minutes of play since the last")
        ax.set_yscale("log")
        ax.grid(alpha=0.3)
        ax.legend(fontsize=7)

    def draw_ads(ax):
        for i, c in enumerate(careers):
            colour = "C%d" % i
            per = c.per_hour(c.ads, minutes)
            ax.plot(stretch_ends(len(per)), per, marker=".", ms=3, lw=1, alpha=0.8, color=colour,
                    label="seed %d: videos watched" % c.seed)
            per = c.per_hour(c.interstitials, minutes)
            ax.plot(stretch_ends(len(per)), per, ls="--", lw=1, alpha=0.8, color=colour,
                    label="seed %d: interstitials" % c.seed)
        ax.set_xlabel("hours of play (each point: the %s before)" % stretch)
        ax.set_ylabel("advertisements per hour")
        ax.grid(alpha=0.3)
        ax.legend(fontsize=7)

    def draw_ends(ax):
        ax.axis("off")
        rows = []
        for c in careers:
            hours = c.hours()
            income = sum(c.income[s][-1] for s in SOURCES) / hours if hours else 0
            rows.append("seed %d: player %d, car %d, race %d,\n         %d videos, %d interstitials,\n"
                        "         %s coins per hour" % (c.seed, c.player_level[-1], c.car_level[-1], c.race_level[-1],
                                                       c.ads[-1], c.interstitials[-1], number(income)))
        ax.text(0, 1, "after %.1f h of play over %.1f days\n\n" % (careers[0].hours(), careers[0].calendar_d[-1]) +
                "\n".join(rows), va="top", family="monospace", fontsize=8)

    figures = [
        ("progress_play.png", lambda ax: draw_levels(ax, lambda c: c.play_h, "hours of play")),
        ("progress_calendar.png", lambda ax: draw_levels(ax, lambda c: c.calendar_d, "days on the calendar")),
        ("income.png", draw_income),
        ("unlock_gaps.png", draw_gaps),
        ("ads.png", draw_ads),
    ]
    for name, draw in figures:
        fig, ax = plt.subplots(figsize=(6, 3.6), dpi=80)
        draw(ax)
        ax.set_title(title, fontsize=9)
        fig.tight_layout()
        fig.savefig(os.path.join(out, name))
        plt.close(fig)
    fig, axes = plt.subplots(3, 2, figsize=(11, 10), dpi=64)
    for ax, (_, draw) in zip(axes.flat, figures):
        draw(ax)
    draw_ends(axes.flat[5])
    fig.suptitle(title, fontsize=11)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "overview.png"))
    plt.close(fig)


def play_all(sim, content, args, folders):
    for folder in folders.values():
        shutil.rmtree(folder, ignore_errors=True)
    progress = Progress(args.seeds)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(play_career, sim, content, seed, args, folders[seed], progress) for seed in args.seeds]
        for future in concurrent.futures.as_completed(futures):
            try:
                future.result()
            except RuntimeError as e:
                failed.append(str(e))
    progress.close()
    if failed:
        sys.exit("\n".join(sorted(failed)))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", type=parse_seeds, default=[1, 2, 3, 4], help="e.g. 1-4 or 1,5,9 (default 1-4)")
    parser.add_argument("--pattern", default="7d:6x8m", help="the sessions (see career_sim; default 7d:6x8m)")
    parser.add_argument("--ad-share", type=int, choices=range(0, 101), metavar="PERCENT",
                        help="the share of offered advertisements watched; without it, the bot's own habit")
    parser.add_argument("--out", required=True, help="the report folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="careers played at once")
    parser.add_argument("--build", default=os.path.join(root, "build"), help="the build folder with career_sim")
    parser.add_argument("--no-plots", action="store_true", help="the table only")
    parser.add_argument("--replot", action="store_true",
                        help="play nothing: the table and plots again from the seeds' folders already in --out")
    args = parser.parse_args()

    sim = os.path.join(args.build, "tools", "career_sim")
    if not args.replot and not os.access(sim, os.X_OK):
        sys.exit("career_report: %s is not built (cmake --build %s --target career_sim content)" % (sim, args.build))
    if not args.no_plots:
        try:
            import matplotlib  # noqa: F401
        except ImportError:
            sys.exit("career_report: the plots need Debian's matplotlib (bash scripts/install_deps.sh --report) "
                     "and Debian's python3 (/usr/bin/python3) to run them")
    content = os.path.join(args.build, "content")
    os.makedirs(args.out, exist_ok=True)
    folders = {seed: os.path.join(args.out, "seed-%d" % seed) for seed in args.seeds}
    if not args.replot:
        play_all(sim, content, args, folders)
    careers = [Career(seed, folders[seed]) for seed in args.seeds]
    if any(not c.play_h for c in careers):
        sys.exit("career_report: a career shorter than a minute of play has nothing to report")
    table = os.path.join(args.out, "table.txt")
    write_table(table, careers, args)
    if not args.no_plots:
        plot(args.out, careers, args)
    with open(table) as f:
        sys.stdout.write(f.read())
    print("report in %s" % args.out)


if __name__ == "__main__":
    main()
