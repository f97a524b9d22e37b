// The page's loudspeaker (WebSound.cpp): the program's samples, interleaved left and right,
// copied into an AudioBuffer and played by an AudioBufferSourceNode. Browsers let a page start
// sound only from a user's gesture, so the audio context is made or resumed only by
// `wakeSound`, which the sound items of the menu call in their click and key handlers; until
// then nothing plays and the program is told that no device answered.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});
  let context = null;
  let playing = null;  // the source node of the clip playing

  page.wakeSound = () => {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return;
    try {
      if (!context) context = new Context();
      if (context.state !== 'running') context.resume().catch(() => {});
    } catch {
      context = null;  // no audio output here
    }
  };

  page.stopSound = () => {
    if (!playing) return;
    const node = playing;
    playing = null;
    node.onended = null;
    try {
      node.stop();
    } catch {
      // never started: nothing to stop
    }
    node.disconnect();
  };

  // `frames` stereo frames at `at` in the program's memory `heap`, `rate` a second; `clip`
  // names it in the end's event. False when there is nothing to play it on.
  page.playSound = (heap, at, frames, rate, clip) => {
    page.stopSound();
    if (!context || context.state === 'closed') return false;
    let buffer;
    try {
      buffer = context.createBuffer(2, frames, rate);
    } catch {
      return false;
    }
    const samples = new Float32Array(heap, at, frames * 2);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    for (let i = 0; i < frames; ++i) {
      left[i] = samples[2 * i];
      right[i] = samples[2 * i + 1];
    }
    const node = context.createBufferSource();
    node.buffer = buffer;
    node.connect(context.destination);
    node.onended = () => {
      if (playing !== node) return;
      playing = null;
      page.post(page.events.soundEnded, -1, clip, 0, 0, 0);
    };
    playing = node;
    node.start();
    return true;
  };
})();
