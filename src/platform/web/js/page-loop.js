// The page's side of the program's event loop (WebEventLoop, PageScript.cpp): the events the
// listeners post, the program's sleep until the next one, its yields to the browser during the
// start, and the notices that it is up and that it has ended.
//
// What the listeners share: the event numbers (from WebEvent), how many events they have
// posted, and how many the program has taken and shown. Tests wait until `settled` reaches
// `posted`, so they wait on what the page shows and never on a guessed time.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // `events` holds the number of each kind of event; `post` hands one to the program.
  page.defineEvents = (events, post) => {
    page.events = events;
    page.posted = 0;
    page.settled = 0;
    page.wake = null;
    page.post = (kind, id, a, b, x, y) => {
      ++page.posted;
      post(kind, id, a, b, x, y);
      if (page.wake) page.wake();
    };
  };

  // Sleeps until an event is posted or, when `milliseconds` is not negative, that time has
  // passed, then calls `wakeUp`. The timeout is rounded up so that a pause never ends early and
  // needs no second, short timer (which browsers stretch to 4 ms when timers nest). `taken` is
  // how many events the program has taken off its queue and shown.
  page.sleep = (milliseconds, taken, wakeUp) => {
    page.settled = taken;
    page.pausing = milliseconds >= 0;
    let timer = 0;
    const wake = () => {
      clearTimeout(timer);
      page.wake = null;
      wakeUp();
    };
    if (milliseconds >= 0) timer = setTimeout(wake, Math.ceil(milliseconds));
    page.wake = wake;
  };

  // Every WebKit browser (Safari, every browser of the iPad, MiniBrowser) names Apple, and only
  // they: its yields cost more, below.
  const webKit = navigator.vendor === 'Apple Computer, Inc.';

  // The program yields only once it has run for a slice of its task: the start may then offer
  // to yield at every small step at almost no cost, and each of its tasks stays short however
  // slow the device (or a profiler) makes the steps. Lighthouse counts a task as blocking past
  // 50 ms on its phone, whose processor it takes as four times slower than the machine it runs
  // on (it times the tasks in Chromium and multiplies them): a slice of 4 ms and a step well
  // under 4 ms keep every task below that. WebKit's tasks are counted as they run, and there
  // each yield costs the start some 8 ms (its turn, the stack suspended and resumed, and the
  // program's next slice slower after the browser's turn: 24 yields made a cold start 100 ms
  // longer than none). Its longest tasks are the start's largest single steps (the window's
  // making, its initial screen: 25 and 30 ms on the benchmark's machine), which no slice
  // splits: a slice of 32 ms leaves about 4 yields, and the start's longest task some 35 ms
  // (up to 58 where a slice runs into one of those steps; 24 ms slices: 30 to 34, and six
  // yields that bring the window up some 17 ms later).
  const kSliceMs = webKit ? 32 : 4;
  page.inSlice = () =>
    page.sliceStart !== undefined && performance.now() - page.sliceStart < kSliceMs;

  // Lets the browser run what it has queued, then calls `wakeUp` with a new slice begun. A
  // message to itself rather than a timer: it comes after what the browser has queued, with
  // none of the timers' minimum delay (up to 4 ms, and 1 s in a background tab).
  //
  // WebKit carries a MessageChannel's every message through another of its processes, a round
  // trip of 1 to 8 ms a yield while the page loads; the window's own postMessage stays in the
  // page's process (0.01 ms). Chromium runs the window's message later than a channel's, after
  // a frame, which made its start 25 ms slower: it keeps the channel. Only the page's own
  // message wakes the program, and once.
  const begin = (wakeUp) => {
    page.sliceStart = performance.now();
    wakeUp();
  };
  if (webKit) {
    const SLICE = 'kansu-next-slice';
    let waking = null;
    window.addEventListener('message', (event) => {
      if (event.source !== window || event.data !== SLICE || !waking) return;
      const wakeUp = waking;
      waking = null;
      begin(wakeUp);
    });
    page.nextSlice = (wakeUp) => {
      waking = wakeUp;
      window.postMessage(SLICE, '*');
    };
  } else {
    page.nextSlice = (wakeUp) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        channel.port1.close();
        begin(wakeUp);
      };
      channel.port2.postMessage(0);
    };
  }

  // The loading notice goes: the window is up and takes events.
  page.showReady = () => {
    // A start the page has said failed, or is loading again, stays so: a fault the page met
    // beside the program (a script's error) does not stop it, and its window would otherwise
    // take the message away.
    if (document.documentElement.dataset.kansu !== 'loading') return;
    const loading = document.getElementById('loading');
    if (loading) loading.remove();
    document.documentElement.dataset.kansu = 'ready';
    page.readyAt = performance.now();  // ms since the navigation began
    if (page.onReady) page.onReady();
  };

  // The program has ended: a message, and a button that starts it afresh, focused.
  page.showEnded = () => {
    const cover = document.createElement('main');
    cover.id = 'ended';
    document.documentElement.dataset.kansu = 'ended';
    // The focus goes to the button, and a reader says the message with it.
    cover.innerHTML = '<h1 id="ended-message">プログラムは終了しました。</h1>' +
                      '<button id="restart" aria-describedby="ended-message">もう一度はじめる</button>';
    document.body.appendChild(cover);
    const restart = document.getElementById('restart');
    restart.addEventListener('click', () => location.reload());
    restart.focus();
  };
})();
