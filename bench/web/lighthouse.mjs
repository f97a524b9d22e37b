// Lighthouse on the site, as school IT runs it: Debian's Chromium, the site served with gzip
// and a year's Cache-Control on the files named by their content. Mobile (Lighthouse's
// default: a mid-range phone, the processor slowed four times, simulated) and desktop.
// Lighthouse comes from the npm registry into a folder of the benchmark's own
// (KANSU_LIGHTHOUSE, its node_modules/lighthouse).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { join } from 'node:path';
import { chromiumPath, CHROMIUM_ARGS } from '../../tests/web/engines/chromium.mjs';

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];

// One run: the four categories' scores (0 to 100), total blocking time and the longest task
// (ms, as Lighthouse simulates them on its phone or desktop), and the audits that failed.
// Run beside the server, in the same process: never blocks it.
export async function lighthouse(url, preset) {
  const cli = join(process.env.KANSU_LIGHTHOUSE, 'node_modules/lighthouse/cli/index.js');
  const flags = [...CHROMIUM_ARGS, '--headless=new'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const args = [cli, url, '--output=json', '--output-path=stdout', '--quiet',
    `--only-categories=${CATEGORIES.join(',')}`, `--chrome-flags=${flags.join(' ')}`];
  if (preset === 'desktop') args.push('--preset=desktop');
  const { stdout } = await promisify(execFile)('node', args, {
    env: { ...process.env, CHROME_PATH: chromiumPath() }, maxBuffer: 64 << 20 });
  const report = JSON.parse(stdout);
  const scores = Object.fromEntries(CATEGORIES.map((c) => [c, Math.round(report.categories[c].score * 100)]));
  const failed = Object.values(report.audits)
    .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative' &&
      a.scoreDisplayMode !== 'manual' && a.scoreDisplayMode !== 'notApplicable')
    .map((a) => a.id);
  const tasks = report.audits['long-tasks']?.details?.items ?? [];
  return { scores, tbt: report.audits['total-blocking-time'].numericValue,
           longest: Math.max(0, ...tasks.map((t) => t.duration)),
           lcp: report.audits['largest-contentful-paint'].numericValue, failed };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const { startServer } = await import('../../tests/web/server.mjs');
  const server = await startServer(process.env.KANSU_SITE, { caching: 'immutable', gzip: true });
  for (const preset of ['mobile', 'desktop']) console.log(preset, await lighthouse(server.origin + '/', preset));
  await server.close();
}
