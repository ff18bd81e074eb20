// The browser test (scripts/web test): headless Chromium loads the page from the local server
// with a driver script in its address, the page's console reports how the run ended, and the
// picture the script took in the page is compared with the desktop build's picture of the same
// moment, pixel by pixel, in the page itself (no image library needed).
//   node browser-test.js URL SCRIPT DESKTOP.png OUT_DIR
// Exits 0 when the script passed in the page and the pictures agree within the tolerance below.
const fs = require("fs");
const path = require("path");
const { chromium } = require(process.env.WOFFIN_PLAYWRIGHT || "playwright-core");

// The page draws the art from rasters rendered at build time, the desktop from the SVG files
// themselves: edges differ a little. A pixel counts as different when a channel is off by more
// than kChannel; at most kShare of the pixels may be.
const kChannel = 32;
const kShare = 0.02;

async function main() {
  const [url, scriptFile, desktopPng, outDir] = process.argv.slice(2);
  const script = fs.readFileSync(scriptFile, "utf8");
  const browser = await chromium.launch({ executablePath: process.env.WOFFIN_CHROMIUM || "/usr/bin/chromium",
                                          args: ["--no-sandbox"] });
  const page = await browser.newPage({ viewport: { width: 540, height: 960 } });
  const lines = [];
  let exitCode = null;
  page.on("console", (m) => {
    lines.push(m.text());
    const found = /^woffin-page: exit (\d+)/.exec(m.text());
    if (found) exitCode = Number(found[1]);
  });
  page.on("pageerror", (e) => lines.push("page error: " + e.message));
  const started = Date.now();
  await page.goto(url + "?args=" + encodeURIComponent("--seed 7") + "&script=" + encodeURIComponent(script));
  while (exitCode === null && Date.now() - started < 240000) await page.waitForTimeout(250);
  fs.writeFileSync(path.join(outDir, "console.txt"), lines.join("\n") + "\n");
  let failed = [];
  if (exitCode !== 0) failed.push(exitCode === null ? "the page's run did not end in 240 s" : "the page's run exited " + exitCode);
  let shot = null;
  try {
    shot = Buffer.from(await page.evaluate(() => Array.from(FS.readFile("/level-1.png"))));
    fs.writeFileSync(path.join(outDir, "page-level-1.png"), shot);
  } catch (e) {
    failed.push("the page took no picture: " + e.message);
  }
  if (shot) {
    const desktop = fs.readFileSync(desktopPng);
    const result = await page.evaluate(async ([a, b, channel]) => {
      const pixels = async (bytes) => {
        const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }),
                                               { premultiplyAlpha: "none", colorSpaceConversion: "none" });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
      };
      const x = await pixels(a), y = await pixels(b);
      if (x.width !== y.width || x.height !== y.height)
        return { sizes: `${x.width}x${x.height} against ${y.width}x${y.height}` };
      let different = 0, largest = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        let off = 0;
        for (let c = 0; c < 4; ++c) off = Math.max(off, Math.abs(x.data[i + c] - y.data[i + c]));
        largest = Math.max(largest, off);
        if (off > channel) ++different;
      }
      return { share: different / (x.width * x.height), largest, width: x.width, height: x.height };
    }, [Array.from(shot), Array.from(desktop), kChannel]);
    if (result.sizes) failed.push("the pictures differ in size: " + result.sizes);
    else {
      console.log(`web test: ${(100 * result.share).toFixed(3)} % of ${result.width}x${result.height} pixels differ by more ` +
                  `than ${kChannel}/255 (at most ${100 * kShare} % may; the largest difference is ${result.largest})`);
      if (result.share > kShare) failed.push("the page's picture of level 1 differs from the desktop's");
    }
  }
  // The record the run left (level 1 passed: the current level is 2) must come back from
  // IndexedDB when the page is loaded again, this time as a player opens it (the window).
  if (exitCode === 0) {
    const exited = Date.now();
    while (!lines.some((l) => l.startsWith("woffin-page: kept")) && Date.now() - exited < 30000)
      await page.waitForTimeout(100);
    lines.length = 0;
    await page.goto(url);
    while (!lines.some((l) => l.startsWith("woffin-page: first frame")) && Date.now() - exited < 120000)
      await page.waitForTimeout(100);
    const level = await page.evaluate(() => {
      const stored = JSON.parse(new TextDecoder().decode(FS.readFile("/woffin/preferences.json")));
      return JSON.parse(stored.strings.PlayerData).currentLV;
    }).catch((e) => "unreadable (" + e.message + ")");
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(outDir, "page-after-reload.png") });
    if (level !== 2) failed.push("after a reload the record's current level is " + level + ", not 2");
    else console.log("web test: after a reload the page starts on the record it kept: current level 2");
  }
  await browser.close();
  for (const line of lines.filter((l) => /^woffin/.test(l))) console.log("page: " + line);
  if (failed.length) {
    for (const f of failed) console.error("web test: " + f);
    console.error("web test: the page's console is in " + path.join(outDir, "console.txt"));
    process.exit(1);
  }
  console.log("web test: the page played level 1 and tapped Continue");
}

main().catch((e) => {
  console.error("web test: " + (e.stack || e));
  process.exit(1);
});
