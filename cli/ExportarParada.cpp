/*
 * Turns a stop signal into an orderly end of an export. The first signal is stored once in
 * g_sinal, cuts the waits on the server and starts a detached timer that ends the process after
 * kGraca; a second signal ends it at once. Verificar and ComVerificacao make the run throw EParada
 * at its next step, and Codigo turns the run's exit code into 128 + signal.
 */
#include "cli/ExportarParada.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "cli/Comandos.h"
#include "data/SinaisParada.h"
#include "data/VigiaServidor.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cargabal::cli {
namespace {

// 0 means that no signal has arrived; the first signal's number is stored only once, by
// compare-exchange.
std::atomic<int> g_sinal = 0;
constexpr auto kGraca = std::chrono::seconds(5);

// _exit and _Exit end the process without running destructors or atexit handlers, so a run stuck
// in its cleanup cannot hold the exit back.
[[noreturn]] void encerrarJa(int sinal) {
  char texto[160];
  const int tamanho = std::snprintf(texto, sizeof texto,
                                    "cargabal exportar: encerrado por %s sem esperar o fim em ordem da "
                                    "geração.\n",
                                    sinais::Nome(sinal));
#ifdef Q_OS_UNIX
  // The message is skipped when snprintf failed, and the result of write is ignored.
  if (tamanho > 0) [[maybe_unused]]
    const ssize_t escrito = ::write(2, texto, static_cast<size_t>(tamanho));
  ::_exit(kSaidaSinalBase + sinal);
#else
  Q_UNUSED(tamanho);
  std::_Exit(kSaidaSinalBase + sinal);
#endif
}

}  // namespace

void ReservarSinaisDoExportar(int argc, char** argv) {
  // Only argv[1] is compared, so "exportar" must be the first word for the signals to be reserved.
  if (argc > 1 && std::strcmp(argv[1], "exportar") == 0) sinais::Reservar();
}

struct ParadaPorSinal::Linha {
  sinais::Espera espera{[](int sinal) {
    int esperado = 0;
    // When the exchange fails, `esperado` holds the first signal, so the process ends with the
    // first signal's code, not the second's.
    if (!g_sinal.compare_exchange_strong(esperado, sinal)) encerrarJa(esperado);  // the second signal
    InterromperEsperas();
    std::thread([sinal] {
      std::this_thread::sleep_for(kGraca);
      encerrarJa(sinal);
    }).detach();
  }};
};

ParadaPorSinal::ParadaPorSinal() : m_linha(new Linha) {}

ParadaPorSinal::~ParadaPorSinal() {
  delete m_linha;
}

void ParadaPorSinal::Verificar() const {
  if (const int sinal = g_sinal.load())
    throw EParada(
        QStringLiteral("cargabal exportar: interrompido por %1 antes de terminar; nada foi gravado, a "
                       "pasta continua com a carga anterior inteira.")
            .arg(QString::fromLatin1(sinais::Nome(sinal))));
}

TVektoCargaBalProgresso ParadaPorSinal::ComVerificacao(TVektoCargaBalProgresso progresso) const {
  return [this, progresso = std::move(progresso)](const QString& mensagem, int32_t atual, int32_t total) {
    // The last report comes once the load is in place: the run has succeeded, and says so.
    if (total <= 0 || atual < total) Verificar();
    if (progresso) progresso(mensagem, atual, total);
  };
}

int ParadaPorSinal::Codigo(int codigoDaExecucao) const {
  const int sinal = g_sinal.load();
  // A run that succeeded keeps its code even after a signal. A failed run after SIGTERM (15) ends
  // with kSaidaSinalBase + 15.
  return sinal != 0 && codigoDaExecucao != kSaidaSucesso ? kSaidaSinalBase + sinal : codigoDaExecucao;
}

}  // namespace cargabal::cli
