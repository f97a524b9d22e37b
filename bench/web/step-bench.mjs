// The page's step alone, in Chromium, for a quick figure while working on what a step draws
// (bench/web/run measures it with everything else): the median time of a click of 出す and
// the device pixels it copies, on a desk window and on an iPad's.
//
//   NODE_PATH=build/node/node_modules KANSU_SITE=build/web/src/app/web/site \
//     node bench/web/step-bench.mjs
import { launch } from '../../tests/web/engines/index.mjs';
import { startServer } from '../../tests/web/server.mjs';
import { stepTimes } from './page-timing.mjs';

const server = await startServer(process.env.KANSU_SITE);
const chromium = await launch('chromium');
const rows = [['1280 × 800', { width: 1280, height: 800 }],
              ['iPad 1180 × 820, 2 device px per CSS px', { width: 1180, height: 820, deviceScale: 2 }]];
for (const [what, options] of rows) {
  const { step, pixels } = await stepTimes(server, chromium, options);
  console.log(`step, ${what}: ${step.toFixed(2)} ms (${pixels} px copied)`);
}
await chromium.close();
await server.close();
