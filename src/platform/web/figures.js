// The page's figures (scripts/web figures): the time from the start of loading to the first
// drawn frame, cold (a new browser profile) and after a reload; then the frame time in the
// window run on the level whose file holds the most objects (the record's current level set to
// it, kept in IndexedDB, and the page loaded again): the time the browser spends in each
// main-loop callback (the game's frame: input, game, drawing) and between callbacks.
//   node figures.js URL LEVEL SCREENSHOT.png
const { chromium } = require(process.env.WOFFIN_PLAYWRIGHT || "playwright-core");

const kSeconds = 6;

async function firstFrame(page, lines, url) {
  lines.length = 0;
  await page.goto(url);
  for (let i = 0; i < 1200; ++i) {
    const line = lines.find((l) => l.startsWith("woffin-page: first frame"));
    if (line) return Number(/(\d+) ms/.exec(line)[1]);
    await page.waitForTimeout(50);
  }
  throw new Error("no first frame in 60 s");
}

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = values.reduce((a, b) => a + b, 0) / values.length;
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `mean ${mean.toFixed(2)} ms, median ${at(0.5).toFixed(2)}, 95th percentile ${at(0.95).toFixed(2)}, ` +
         `largest ${sorted[sorted.length - 1].toFixed(2)} (${values.length} frames)`;
}

async function main() {
  const [url, level, screenshot] = process.argv.slice(2);
  const browser = await chromium.launch({ executablePath: process.env.WOFFIN_CHROMIUM || "/usr/bin/chromium",
                                          args: ["--no-sandbox"] });
  const page = await browser.newPage({ viewport: { width: 540, height: 960 } });
  // Every callback the page hands requestAnimationFrame is timed (the game's main loop is one).
  await page.addInitScript(() => {
    const raf = window.requestAnimationFrame.bind(window);
    window.woffinFrames = { spent: [], starts: [] };
    window.requestAnimationFrame = (callback) => raf((time) => {
      const start = performance.now();
      callback(time);
      window.woffinFrames.spent.push(performance.now() - start);
      window.woffinFrames.starts.push(start);
    });
  });
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  console.log(`figures: first frame ${await firstFrame(page, lines, url)} ms after the page began (cold)`);
  console.log(`figures: first frame ${await firstFrame(page, lines, url)} ms after the page began (reload)`);
  // The record's current level, changed while the game is paused, kept, and the page loaded again.
  await page.evaluate(async (number) => {
    Module.pauseMainLoop();
    const file = "/woffin/preferences.json";
    const stored = JSON.parse(new TextDecoder().decode(FS.readFile(file)));
    const player = JSON.parse(stored.strings.PlayerData);
    player.currentLV = number;
    stored.strings.PlayerData = JSON.stringify(player);
    FS.writeFile(file, JSON.stringify(stored));
    await new Promise((done) => FS.syncfs(false, done));
  }, Number(level));
  await firstFrame(page, lines, url);
  await page.waitForTimeout(3000);  // the level's spawn
  await page.evaluate(() => { woffinFrames.spent.length = 0; woffinFrames.starts.length = 0; });
  await page.waitForTimeout(kSeconds * 1000);
  const frames = await page.evaluate(() => woffinFrames);
  const gaps = frames.starts.slice(1).map((t, i) => t - frames.starts[i]);
  const shown = await page.evaluate(() => JSON.parse(JSON.parse(new TextDecoder().decode(
      FS.readFile("/woffin/preferences.json"))).strings.PlayerData).currentLV);
  console.log(`figures: level ${shown}, time in each frame callback: ${stats(frames.spent)}`);
  console.log(`figures: level ${shown}, time between frames: ${stats(gaps)}`);
  await page.screenshot({ path: screenshot });
  await browser.close();
}

main().catch((e) => {
  console.error("figures: " + (e.stack || e));
  process.exit(1);
});
